Minimize
 obj: x + y
Subject To
 c1: x + y >= 1
End
Subject To
 c2: x - y <= 3
Bounds
 x <= 9
End

Minimize
 obj: 2,5y + x
Subject To
 c1: x + 2;y >= 1
 c2: 2.5.3 x + y <= 7
End

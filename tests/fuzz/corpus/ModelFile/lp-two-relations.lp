Maximize
 obj: x + y
Subject To
 c1: x + y >= 2 <= 8
Bounds
 0 <= x <= 4 <= 5
 y >= 2 <= 8
End

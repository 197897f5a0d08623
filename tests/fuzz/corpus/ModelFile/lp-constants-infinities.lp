Minimize
 obj: 3 x + 2 y + 7
Subject To
 c1: 2 x + y - 4 >= 1
 c2: 1e30 x + y >= -1e31
 c3: 0 x >= 0
Bounds
 -infinity <= x <= infinity
 y = 2
End

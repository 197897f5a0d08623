Minimize
 obj: + 4 x1 + 6 x2 + 9 x3 + 2 x4
Subject To
 r1: + 1 x1 + 1 x3 = 4
 r2: + 1 x2 + 1 x4 = 4
 r3: + 1 x1 + 1 x2 = 3
 r4: + 1 x3 + 1 x4 = 5
End

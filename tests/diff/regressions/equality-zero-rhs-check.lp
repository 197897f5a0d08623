Minimize
 obj: - x1 - x2
Subject To
 r1: 0.1 x1 - 0.3 x2 = 0
 r2: x1 <= 3
End

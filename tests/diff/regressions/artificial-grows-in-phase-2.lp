Minimize
 obj: - x1
Subject To
 r1: - x1 - x2 >= 0
 r2: x1 + x2 <= 4
End

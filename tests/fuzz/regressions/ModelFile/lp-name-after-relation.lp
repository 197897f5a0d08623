\ Integer Integer variables: xation is solved.
Minimize
 obj: - 5 x - 4 y
Subject To
 c1: 6 x + 4 y <= Nÿÿÿ24
 c2: x + 2 y <= 6
Bounds
 x <= 10
General
 x y
End

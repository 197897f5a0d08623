\ Every kind of bound: a shifted variable with an upper bound (a), a
\ negative lower bound (b), a variable bounded only above (c), a free
\ variable (d) and a fixed one (e); a row with a negative right-hand side.
Minimize
 cost: 2 a + 3 b - c + d + 4 e
Subject To
 r1: a + b + c + d >= 3
 r2: a - b + e = 1.5
 r3: c + d <= 2
 r4: b - d >= -4
Bounds
 1 <= a <= 5
 b >= -2
 -inf <= c <= 1.5
 d free
 e = 2
End

Minimize
 obj: x + y
Subject To
 c1: x + y >= 1
Bounds
 x >= -junk
 -5 <= y <= +inf
End

Minimize	obj:	x	+	y
Subject To
	c1:	x + y >= 1 \ comment after the rhs
	c2: -x -y >= -inf
Bounds
	x free
	y <= -3
Generals
 y
End

NAME FREEFORM FREE
ROWS
 N obj
 G c1
 L c2
COLUMNS
 x obj -1e+2 c1 .5
 x c2 1.5e-3
 y obj 2. c1 -0
 MARKER 'MARKER' 'INTORG'
 z obj 1 c2 1
 MARKER 'MARKER' 'INTEND'
RHS
 rhs c1 -1e30 c2 1e30
BOUNDS
 BV bnd z
 PL bnd x
 MI bnd y
ENDATA

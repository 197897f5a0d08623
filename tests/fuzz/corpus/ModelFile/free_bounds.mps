* Free MPS: blank-separated fields, a free column, a column bounded only
* above, a fixed one and a negative lower bound.
NAME BOUNDKINDS
ROWS
 N obj
 L cap
 G floor
COLUMNS
 u obj -1 cap 1
 v obj 1 cap 1
 v floor 1
 w obj -2 cap 2
 f obj 3 floor 1
RHS
 rhs cap 10 floor 2
BOUNDS
 MI bnd u
 UP bnd u 3
 FR bnd v
 FX bnd f 1.5
 LO bnd w -1
ENDATA

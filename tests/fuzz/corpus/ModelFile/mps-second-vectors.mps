NAME          TWICE
ROWS
 N  COST
 L  LIM1
 G  LIM2
COLUMNS
    X         COST         1.0   LIM1         1.0
    Y         COST         2.0   LIM2         1.0
RHS
    RHS1      LIM1         4.0
    RHS2      LIM2         1.0
RANGES
    RNG1      LIM1         2.0
    RNG2      LIM2         3.0
BOUNDS
 UP BND1      X            4.0
 UP BND2      Y            1.0
ENDATA

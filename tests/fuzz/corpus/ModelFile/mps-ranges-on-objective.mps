NAME          RNGOBJ
ROWS
 N  COST
 L  LIM1
 E  LIM2
COLUMNS
    X         COST         1.0   LIM1         1.0
    Y         COST         2.0   LIM2         1.0
RHS
    RHS       LIM1         4.0   LIM2         1.0
    RHS       COST        -3.5
RANGES
    RNG       COST         2.0   LIM2        -2.0
    RNG       LIM1         0.0
ENDATA

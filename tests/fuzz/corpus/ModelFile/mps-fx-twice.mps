NAME          FXTWICE
ROWS
 N  COST
 L  LIM1
COLUMNS
    X         COST         1.0   LIM1         1.0
    Y         COST         2.0   LIM1         1.0
RHS
    RHS       LIM1         4.0
BOUNDS
 FX BND       X            1.0
 FX BND       X            2.0
 MI BND       Y
 UP BND       Y           -1.0
 LO BND       Y            3.0
ENDATA

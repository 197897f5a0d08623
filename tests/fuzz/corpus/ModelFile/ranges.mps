* Range rows (on a "<=" and a ">=" row), an integer column between
* markers, a negative right-hand side and upper bounds.
NAME          RANGED
ROWS
 N  COST
 L  LIM1
 G  LIM2
 E  MYEQN
 G  NEG
COLUMNS
    X1        COST               1.0   LIM1               1.0
    X1        LIM2               1.0   NEG               -1.0
    MARKER    'MARKER'                 'INTORG'
    X2        COST               2.0   LIM1               1.0
    X2        MYEQN             -1.0
    MARKER    'MARKER'                 'INTEND'
    X3        COST              -1.0   MYEQN              1.0
    X3        NEG                1.0
RHS
    RHS       LIM1               4.0   LIM2               1.0
    RHS       MYEQN              7.0   NEG               -3.0
RANGES
    RNG       LIM1               2.5   LIM2               3.0
BOUNDS
 UP BND       X1                 4.0
 LO BND       X2                -1.0
 UP BND       X2                 1.0
 UP BND       X3                10.0
ENDATA

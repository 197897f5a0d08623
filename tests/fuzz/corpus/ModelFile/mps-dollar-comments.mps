NAME          DOLLAR   $ a comment after the name
ROWS
 N  COST      $ Cost                   $
 L  LIM1      $ Limit one
 G  LIM2
COLUMNS
    X         COST         1.0   $ only one entry on this card
    X         LIM1         1.0   LIM2         1.0
    Y         COST         2.0   LIM2         1.0
RHS
    RHS       LIM1         4.0   $ the rest is a comment
$ a whole line of comment
BOUNDS
 UP BND       X            4.0
ENDATA

* An objective constant: the right-hand side of the objective row is
* minus the constant, so the objective is x + y + 2.5.
NAME          OFFSET
ROWS
 N  COST
 G  LIM
COLUMNS
    X         COST                 1   LIM                  1
    Y         COST                 1   LIM                  2
RHS
    RHS       COST              -2.5   LIM                  3
ENDATA

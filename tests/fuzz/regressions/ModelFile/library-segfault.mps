NAME
ROW
COLUMN
    RHS       COST              -2.5   Lxxxxxxxx
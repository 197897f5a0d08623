* The model of maximise.lp in MPS: OBJSENSE MAX.
NAME          PROFIT
OBJSENSE
    MAX
ROWS
 N  PROFIT
 L  WOOD
 L  LABOUR
 G  DEMAND
COLUMNS
    X         PROFIT               3   WOOD                 1
    X         LABOUR               1   DEMAND               1
    Y         PROFIT               2   WOOD                 1
    Y         LABOUR               3
RHS
    RHS       WOOD                 4   LABOUR               6
    RHS       DEMAND             0.5
ENDATA

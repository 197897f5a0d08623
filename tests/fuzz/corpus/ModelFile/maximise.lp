\ A maximised objective: the program minimises -(3 x + 2 y) and tells the
\ user that the maximum is minus the minimum.
Maximize
 profit: 3 x + 2 y
Subject To
 wood: x + y <= 4
 labour: x + 3 y <= 6
 demand: x >= 0.5
End

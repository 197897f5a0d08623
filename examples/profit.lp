\ A small production plan: the profit of two products, limited by the
\ wood and the labour at hand, with at least half a unit of the first.
Maximize
 profit: 3 x + 2 y
Subject To
 wood: x + y <= 4
 labour: x + 3 y <= 6
 demand: x >= 0.5
Bounds
 y <= 1.5
End

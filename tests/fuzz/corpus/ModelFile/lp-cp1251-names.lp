Minimize
 цель: х + 2 у
Subject To
 огр: х + у >= 1
Bounds
 х <= 4
End

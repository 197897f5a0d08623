N,Mÿ,ÿÿÿÿÿÿÿÿNMinimize
 obj: x
 obj2: y
Subject To
 c1: x +:  >= 4
End
S

ENDJ 1

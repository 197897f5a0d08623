set I; set J;
param a{I}; param b{J}; param c{I, J} >= 0;
var x{I, J} >= 0;
minimize cost: sum{i in I, j in J} c[i,j] * x[i,j];
s.t. supply{i in I}: sum{j in J} x[i,j] <= a[i];
s.t. demand{j in J}: sum{i in I} x[i,j] >= b[j];
data;
set I := s1 s2;
set J := d1 d2 d3;
param a := s1 350 s2 600;
param b := d1 325 d2 300 d3 275;
param c : d1 d2 d3 :=
  s1 2.5 1.7 1.8
  s2 2.5 1.8 1.4;
end;

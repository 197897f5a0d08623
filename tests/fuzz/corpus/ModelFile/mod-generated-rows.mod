set I := 1..50;
var x{I} >= 0;
minimize z: sum{i in I} x[i];
s.t. c{i in I}: x[i] >= 1;
end;

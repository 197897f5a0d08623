var x >= 0;
param p := 1 / 0;
minimize z: x + p;
s.t. c: x >= sqrt(-1);
end;

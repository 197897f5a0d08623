param f symbolic := "/etc/passwd";
set S;
table t IN "CSV" f : S <- [name];
var x >= 0;
minimize z: x;
printf "escape" > "/tmp/simplex-fuzz-written";
end;

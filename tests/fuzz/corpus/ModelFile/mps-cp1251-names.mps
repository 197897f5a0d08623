NAME          лндекэ
ROWS
 N  жекэ
 L  пеяспя
COLUMNS
    УХЛХЪ     жекэ         1.0   пеяспя       1.0
RHS
    RHS       пеяспя       4.0
ENDATA

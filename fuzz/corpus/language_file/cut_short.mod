ukr
ͺ
Eng
Τΰιλ
Βθυ³δ
REM クリップボードの表（表計算ソフトでコピーした範囲）を線と文字で作図します (Tolvik)
REM #jww
REM #cd
REM #h0
REM #1表の左上の位置を指示して下さい
REM #e
@"%~dp0tolvik-draw.exe"

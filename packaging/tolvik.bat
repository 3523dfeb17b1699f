REM 選択した表図形の文字を表計算ソフト用にクリップボードへコピー (Tolvik)
REM #jww
REM #cd
REM #h1
REM #hc表全体を範囲選択して下さい（文字も含めるには終点を右クリック）
REM #e
@"%~dp0tolvik.exe"

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Key</name>
    <message>
        <source>Seven</source>
        <translation>칠</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>구</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>입력 지우기</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>사</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>오</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>육</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>One</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>이</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>삼</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>영</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>소수점</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>0으로 나눌 수 없습니다</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>숫자가 너무 큽니다</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <extracomment>Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.</extracomment>
        <translation>QUIVOLEX 계산기 버전 1.3
Windows&#xa0;95용</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <extracomment>Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.</extracomment>
        <translation>가정과 사무실용 프리웨어입니다.</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <extracomment>Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>전자 메일: calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <extracomment>Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>홈페이지: https://www.example.com/calculator/</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <extracomment>Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The heading of the framed box below it.</extracomment>
        <translation>데스크 도구 모음:</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <extracomment>Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The first line inside the box.</extracomment>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <extracomment>Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The second line inside the box.</extracomment>
        <translation>계산기 v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <extracomment>Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.</extracomment>
        <translation>경고:</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <extracomment>Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.</extracomment>
        <translation>저작권법의 보호를 받습니다.
판매 및 변경을 금지합니다.</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>QUIVOLEX 계산기 v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <extracomment>The About window&apos;s button: 81 pixels wide with the button&apos;s margins, one line. Keep an access key; where its letter is not in the word, write it in parentheses after it.</extracomment>
        <translation>확인(&amp;K)</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>0을 표시하는 파란색 휴대용 계산기</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>표시창</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>QUIVOLEX 계산기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
</context>
</TS>

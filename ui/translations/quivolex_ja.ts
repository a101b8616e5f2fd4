<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Key</name>
    <message>
        <source>Seven</source>
        <translation>七</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>八</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>九</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>入力をクリア</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>One</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>掛ける</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>割る</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>ゼロで割ることはできません</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>数値が大きすぎます</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <extracomment>Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.</extracomment>
        <translation>QUIVOLEX 電卓 バージョン 1.3
Windows&#xa0;95用</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <extracomment>Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.</extracomment>
        <translation>家庭・オフィス向けフリーウェア。</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <extracomment>Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>メール：calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <extracomment>Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>URL：https://www.example.com/calculator/</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <extracomment>Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The heading of the framed box below it.</extracomment>
        <translation>デスクツール集の一つ：</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <extracomment>Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The first line inside the box.</extracomment>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <extracomment>Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The second line inside the box.</extracomment>
        <translation>電卓 v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <extracomment>Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.</extracomment>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <extracomment>Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.</extracomment>
        <translation>著作権法で保護されています。
販売・改変を禁じます。</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>QUIVOLEX 電卓 v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <extracomment>The About window&apos;s button: 81 pixels wide with the button&apos;s margins, one line. Keep an access key; where its letter is not in the word, write it in parentheses after it.</extracomment>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>ゼロを表示している青いポケット電卓</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>表示部</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>QUIVOLEX 電卓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
</context>
</TS>

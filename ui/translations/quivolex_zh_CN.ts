<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>清除输入</translation>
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
        <translation>加</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>减</translation>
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
        <translation>乘以</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>除数不能为零，无法计算</translation>
    </message>
    <message>
        <source>Number too large</source>
        <translation>数字太大，无法计算</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
</context>
<context>
    <name>quivolex::AboutWindow</name>
    <message>
        <source>QUIVOLEX Calculator   Version 1.3 For Windows 95</source>
        <extracomment>Label1 of the About window: 175 pixels wide, two lines, in Arial 9 point.</extracomment>
        <translation>QUIVOLEX 计算器 1.3 版
适用于 Windows&#xa0;95</translation>
    </message>
    <message>
        <source>Freeware for home and office.</source>
        <extracomment>Label3 of the About window: 193 pixels wide, one line, in MS Sans Serif 8.25 point.</extracomment>
        <translation>适合家庭和办公室的免费软件。</translation>
    </message>
    <message>
        <source>E-mail  : calc@example.com</source>
        <extracomment>Label5 of the About window: 169 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>电子邮件：calc@example.com</translation>
    </message>
    <message>
        <source>URL    : https://www.example.com/calculator/</source>
        <extracomment>Label6 of the About window: 295 pixels wide, one line, in MS Sans Serif 8.25 point. Keep the address as it is.</extracomment>
        <translation>网址：https://www.example.com/calculator/</translation>
    </message>
    <message>
        <source>One of the desk tools:</source>
        <extracomment>Label2 of the About window: 129 pixels wide, one line, in MS Sans Serif 8.25 point. The heading of the framed box below it.</extracomment>
        <translation>桌面工具集之一：</translation>
    </message>
    <message>
        <source>QUIVOLEX Desk Set</source>
        <extracomment>Label9 of the About window: 140 pixels wide, one line, in MS Sans Serif 9.75 point. The first line inside the box.</extracomment>
        <translation>QUIVOLEX Desk Set</translation>
    </message>
    <message>
        <source>Calculator v1.3</source>
        <extracomment>Label4 of the About window: 122 pixels wide, one line, in MS Sans Serif 9.75 point. The second line inside the box.</extracomment>
        <translation>计算器 v1.3</translation>
    </message>
    <message>
        <source>WARNING:</source>
        <extracomment>Label8 of the About window: 65 pixels wide, one line, in MS Sans Serif 8.25 point bold.</extracomment>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Copyright law protects this program: do not sell or alter it.</source>
        <extracomment>Label7 of the About window: 185 pixels wide, two lines, in MS Sans Serif 8.25 point.</extracomment>
        <translation>本程序受著作权法保护，
禁止出售或修改。</translation>
    </message>
    <message>
        <source>QUIVOLEX Calculator v1.3</source>
        <translation>QUIVOLEX 计算器 v1.3</translation>
    </message>
    <message>
        <source>O&amp;k</source>
        <extracomment>The About window&apos;s button: 81 pixels wide with the button&apos;s margins, one line. Keep an access key; where its letter is not in the word, write it in parentheses after it.</extracomment>
        <translation>确定(&amp;K)</translation>
    </message>
    <message>
        <source>A blue pocket calculator showing zero</source>
        <extracomment>The About window&apos;s picture, spoken by a screen reader when the picture has the focus.</extracomment>
        <translation>显示为零的蓝色袖珍计算器</translation>
    </message>
</context>
<context>
    <name>quivolex::DisplayLabel</name>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display line, a noun: what a screen reader says the number is shown in.</extracomment>
        <translation>显示屏</translation>
    </message>
</context>
<context>
    <name>quivolex::MainWindow</name>
    <message>
        <source>QUIVOLEX Calculator</source>
        <translation>QUIVOLEX 计算器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The command that opens the About window: both the item of the File menu and the item of the menu bar itself, which opens the window at once. A screen reader says it too.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
</TS>

#include "TagPairs.h"

#include "platform/RichTextBox.h"

#include <QString>

const QList<TagPairMenu> &tagPairMenus()
{
    static const QList<TagPairMenu> menus = {
        { "HTMLDS", "Document Structure",
            {
                { "BannerMenu", "Banner", "<BANNER></BANNER>", 9 },
                { "BodyMenu", "Body", "<BODY></BODY>", 7 },
                { "HTMLHead", "Head", "<HEAD></HEAD>", 7 },
                { "HTMLHtml", "HTML", "<HTML></HTML>", 7 },
                { "HTMLTitle", "Title", "<TITLE></TITLE>", 8 },
            } },
        { "HTMLBS", "Block Styles",
            {
                { "HTMLAddress", "Address", "<ADDRESS></ADDRESS>", 10 },
                { "HTMLBQ", "Block Quote", "<BLOCKQUOTE></BLOCKQUOTE>", 13 },
                { "HTMLByline", "Byline", "<BYLINE></BYLINE>", 9 },
                { "HTMLCenter", "Center", "<CENTER></CENTER>", 9 },
                { "HTMLLiteral", "Literal", "<LIT></LIT>", 6 },
                { "HTMLParagraph", "Paragraph", "<P></P>", 4 },
                { "HTMLPre", "Preformatted", "<PRE></PRE>", 6 },
            } },
        { "mnuFS", "Font Styles",
            {
                { "HTMLBlink", "Blink", "<BLINK></BLINK>", 8 },
                { "HTMLBold", "Bold", "<B></B>", 4 },
                { "HTMLEmphasis", "Emphasis", "<EM></EM>", 5 },
                { "HTMLItalic", "Italic", "<I></I>", 4 },
                { "HTMLKeyboard", "Keyboard", "<KBD></KBD>", 6 },
                { "HTMLStrike", "Strikethrough", "<S></S>", 4 },
                { "HTMLStrong", "Strong", "<STRONG></STRONG>", 9 },
                { "HTMLSubscript", "Subscript", "<SUB></SUB>", 6 },
                { "HTMLSs", "Super Subscript", "<SUP></SUP>", 6 },
                { "HTMLTt", "Typewriter (Fixed Width)", "<TT></TT>", 5 },
                { "HTMLUnderlined", "Underlined", "<U></U>", 4 },
            } },
        { "HTMLH", "Heading",
            {
                { "HTMLHeading1", "Heading 1", "<H1></H1>", 5 },
                { "HTMLHeading2", "Heading 2", "<H2></H2>", 5 },
                { "HTMLHeading3", "Heading 3", "<H3></H3>", 5 },
                { "HTMLHeading4", "Heading 4", "<H4></H4>", 5 },
                { "HTMLHeading5", "Heading 5", "<H5></H5>", 5 },
                { "HTMLHeading6", "Heading 6", "<H6></H6>", 5 },
            } },
    };
    return menus;
}

void insertTagPair(RichTextBox *editor, const TagPair &pair)
{
    editor->setSelText(QString::fromLatin1(pair.pair));
    editor->setSelStart(editor->SelStart() - pair.caretMove);
}

/*
 * Holds the tag pairs of the HTML pop-up as fixed tables and puts a chosen pair into the editor.
 * Any entry of the tables can be passed to insertTagPair, which uses nothing but the entry's pair
 * string, so another command needs only another row.
 */
#include "TagPairs.h"

#include "textbox/RichTextBox.h"

#include <QString>

const QList<TagPairMenu> &tagPairMenus()
{
    // Built on the first call and kept until the program ends, so references to the menus and
    // their entries stay valid for callers that hold on to them.
    static const QList<TagPairMenu> menus = {
        { "HTMLDS", "Document Structure",
            {
                { "BannerMenu", "Banner", "<BANNER></BANNER>" },
                { "BodyMenu", "Body", "<BODY></BODY>" },
                { "HTMLHead", "Head", "<HEAD></HEAD>" },
                { "HTMLHtml", "HTML", "<HTML></HTML>" },
                { "HTMLTitle", "Title", "<TITLE></TITLE>" },
            } },
        { "HTMLBS", "Block Styles",
            {
                { "HTMLAddress", "Address", "<ADDRESS></ADDRESS>" },
                { "HTMLBQ", "Block Quote", "<BLOCKQUOTE></BLOCKQUOTE>" },
                { "HTMLByline", "Byline", "<BYLINE></BYLINE>" },
                { "HTMLCenter", "Center", "<CENTER></CENTER>" },
                { "HTMLLiteral", "Literal", "<LIT></LIT>" },
                { "HTMLParagraph", "Paragraph", "<P></P>" },
                { "HTMLPre", "Preformatted", "<PRE></PRE>" },
            } },
        { "mnuFS", "Font Styles",
            {
                { "HTMLBlink", "Blink", "<BLINK></BLINK>" },
                { "HTMLBold", "Bold", "<B></B>" },
                { "HTMLEmphasis", "Emphasis", "<EM></EM>" },
                { "HTMLItalic", "Italic", "<I></I>" },
                { "HTMLKeyboard", "Keyboard", "<KBD></KBD>" },
                { "HTMLStrike", "Strikethrough", "<S></S>" },
                { "HTMLStrong", "Strong", "<STRONG></STRONG>" },
                { "HTMLSubscript", "Subscript", "<SUB></SUB>" },
                { "HTMLSs", "Super Subscript", "<SUP></SUP>" },
                { "HTMLTt", "Typewriter (Fixed Width)", "<TT></TT>" },
                { "HTMLUnderlined", "Underlined", "<U></U>" },
            } },
        { "HTMLH", "Heading",
            {
                { "HTMLHeading1", "Heading 1", "<H1></H1>" },
                { "HTMLHeading2", "Heading 2", "<H2></H2>" },
                { "HTMLHeading3", "Heading 3", "<H3></H3>" },
                { "HTMLHeading4", "Heading 4", "<H4></H4>" },
                { "HTMLHeading5", "Heading 5", "<H5></H5>" },
                { "HTMLHeading6", "Heading 6", "<H6></H6>" },
            } },
    };
    return menus;
}

// The caret is found from the text itself, so pairs of any length work, but each pair must contain
// "</".
void insertTagPair(RichTextBox *editor, const TagPair &pair)
{
    const QString text = QString::fromLatin1(pair.pair);
    // The step back counts from the end of the inserted text, so the pair has to go in before
    // SelStart is read. For "<B></B>" the size is 7 and the last "</" is at 3, so the caret moves
    // back 4, to just after "<B>".
    editor->setSelText(text);
    // Back over the closing tag.
    editor->setSelStart(editor->SelStart() - (text.size() - text.lastIndexOf(QLatin1String("</"))));
}

// Tests that the XML scanner reads chunked input as one buffer, with the same tokens and errors.
#include "common/platform/xml_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using common::platform::wb::XmlScanError;
using common::platform::wb::XmlScanner;

namespace {

// Every token with what the scanner says of it, as one line each; the error last if any.
std::string walk(XmlScanner& x) {
    std::string out;
    try {
        for (;;) {
            const XmlScanner::Token t = x.next();
            const std::string at = " @" + std::to_string(x.tokenOffset()) + "-" + std::to_string(x.offset());
            if (t == XmlScanner::Token::Eof) return out + "eof" + at;
            if (t == XmlScanner::Token::Start) {
                out += "start " + std::string(x.name());
                for (const auto& a : x.attributes()) out += " " + std::string(a.name) + "=" + std::string(a.value);
            } else if (t == XmlScanner::Token::End) {
                out += "end " + std::string(x.name());
            } else {
                std::string text;
                x.appendText(text);
                out += "text [" + text + "]";
            }
            out += at + " depth " + std::to_string(x.depth()) + "\n";
        }
    } catch (const XmlScanError& e) {
        return out + "error " + e.what();
    }
}

// A source handing out `doc` `chunk` bytes at a time.
XmlScanner::Source chunksOf(const std::string& doc, size_t& at) {
    return [&doc, &at](char* buf, size_t size) {
        const size_t n = std::min(size, doc.size() - at);
        std::copy_n(doc.data() + at, n, buf);
        at += n;
        return n;
    };
}

}  // namespace

// A document pulled in chunks, cut anywhere (inside a name, an attribute, a reference, a
// comment, character data), reads as the same tokens at the same offsets as one buffer,
// with the same error at the same byte.
TEST(XmlScanner, ChunkedInputReadsAsOneBuffer) {
    const std::vector<std::string> docs = {
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a > comment --><x:worksheet xmlns:x=\"u\">"
        "<x:row r=\"1\" spans='1:2' note=\"a>b\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"/></x:row>"
        "<row><c t=\"inlineStr\"><is><t xml:space=\"preserve\"> &lt;Ann &amp; Bob&#x41;&#66;\r\n</t></is></c></row>"
        "<![CDATA[raw <b> text]]><?pi data?></x:worksheet>\n",
        "<!DOCTYPE a [<!ELEMENT a ANY>]><a><b/><b>t</b></a>",
        "<a><b></a>",             // an end tag that does not match
        "<a x=\"1\"><b>text",     // ends early
        "<a y=\"<\"/>",           // '<' in an attribute
        "<a/><b/>",               // a second root
        "<a><!-- unterminated",   // a comment without its end
    };
    for (const std::string& doc : docs) {
        SCOPED_TRACE(doc);
        XmlScanner whole(doc);
        const std::string expected = walk(whole);
        for (size_t chunk : {size_t(1), size_t(2), size_t(3), size_t(7), size_t(64), size_t(1) << 16}) {
            SCOPED_TRACE(chunk);
            size_t at = 0;
            XmlScanner pulled(chunksOf(doc, at), chunk);
            EXPECT_EQ(walk(pulled), expected);
        }
    }
}

TEST(XmlScanner, ResetStartsOverOnAnotherBuffer) {
    XmlScanner x("<a><b/></a>");
    ASSERT_EQ(x.next(), XmlScanner::Token::Start);
    ASSERT_EQ(x.next(), XmlScanner::Token::Start);
    const std::string row = "<row r=\"2\"><c/></row>";
    x.reset(row);
    size_t at = 0;
    XmlScanner fresh(chunksOf(row, at), 4);
    EXPECT_EQ(walk(x), walk(fresh));
}

TEST(XmlScanner, TokensCarryTheirNamesAndOffsets) {
    const std::string doc = "<x:a k='v>w'><b/>t&amp;u<x:c></x:c></x:a>";
    size_t at = 0;
    XmlScanner x(chunksOf(doc, at), 2);
    EXPECT_EQ(walk(x),
              "start a k=v>w @0-13 depth 1\n"
              "start b @13-17 depth 2\n"
              "end b @17-17 depth 1\n"
              "text [t&u] @17-24 depth 1\n"
              "start c @24-29 depth 2\n"
              "end c @29-35 depth 1\n"
              "end a @35-41 depth 0\n"
              "eof @41-41");
}

// An element's raw content is buffered whole however the input is cut, and passing over it
// leaves the scanner where the token-by-token walk would; without its end tag nothing is
// consumed and the walk meets the error.
TEST(XmlScanner, RawContentOfAnElementReadsAcrossChunks) {
    const std::string doc =
        "<x:s><x:row r=\"1\"><c>1</c></x:row><x:row r='2'/><x:row>a</x:rowx></x:row  >"
        "<x:row><!-- </x:row> --></x:row><x:row>";
    auto rawWalk = [](XmlScanner& x) {
        std::string out;
        try {
            for (;;) {
                const XmlScanner::Token t = x.next();
                if (t == XmlScanner::Token::Eof) return out + "eof";
                if (t != XmlScanner::Token::Start || x.name() != "row") continue;
                std::string_view content;
                if (!x.rawContent(content)) {
                    out += "no end @" + std::to_string(x.offset()) + "\n";
                    continue;
                }
                out += "[" + std::string(content) + "]";
                // Content a caller cannot read straight is left to the walk.
                if (content.find("<!") != std::string_view::npos) {
                    out += " left\n";
                    continue;
                }
                x.skipRawContent();
                out += " " + std::string(x.name()) + " @" + std::to_string(x.tokenOffset()) + "-" +
                       std::to_string(x.offset()) + " depth " + std::to_string(x.depth()) + "\n";
            }
        } catch (const XmlScanError& e) {
            return out + "error " + e.what();
        }
    };
    XmlScanner whole(doc);
    const std::string expected = rawWalk(whole);
    EXPECT_EQ(expected,
              "[<c>1</c>] row @26-34 depth 1\n"
              "[] row @48-48 depth 1\n"
              "[a</x:rowx>] row @65-75 depth 1\n"
              "[<!-- ] left\n"
              "no end @114\n"
              "error the document ends early at byte 114");
    for (size_t chunk : {size_t(1), size_t(2), size_t(5), size_t(13), size_t(1) << 16}) {
        SCOPED_TRACE(chunk);
        size_t at = 0;
        XmlScanner pulled(chunksOf(doc, at), chunk);
        EXPECT_EQ(rawWalk(pulled), expected);
    }
}

namespace {

const std::vector<std::string> kHome = {"", "urn:main"};

// Each start and end tag with its local name, whether it is of a home namespace, and the
// resolved values of its attributes r, s and t; the error last if any.
std::string walkNames(XmlScanner& x) {
    std::string out;
    try {
        for (;;) {
            const XmlScanner::Token t = x.next();
            if (t == XmlScanner::Token::Eof) return out + "eof";
            if (t == XmlScanner::Token::Text) {
                std::string text;
                x.appendText(text);
                out += "[" + text + "] ";
                continue;
            }
            out += (t == XmlScanner::Token::Start ? "<" : "</") + std::string(x.name()) + (x.home() ? "" : "?");
            for (std::string_view a : {"r", "s", "t"}) {
                std::string_view v;
                if (t == XmlScanner::Token::Start && x.attribute(a, v)) out += " " + std::string(a) + "=" + std::string(v);
            }
            out += "> ";
        }
    } catch (const XmlScanError& e) {
        return out + "error " + e.what();
    }
}

// A source that hands out `doc` cut once, at `cut`.
XmlScanner::Source cutAt(const std::string& doc, size_t cut, size_t& at) {
    return [&doc, cut, &at](char* buf, size_t size) {
        const size_t end = at < cut ? cut : doc.size();
        const size_t n = std::min(size, end - at);
        std::copy_n(doc.data() + at, n, buf);
        at += n;
        return n;
    };
}

}  // namespace

// An element is the caller's by its namespace, whatever prefix names it: a prefix bound to
// another namespace, or a default namespace declared for a part of the document, makes an
// element of the same local name another's; a declaration holds only inside its element.
TEST(XmlScanner, ElementsAndAttributesResolveByNamespace) {
    struct Case {
        std::string doc, names;
    };
    const std::vector<Case> cases = {
        {"<sheet xmlns=\"urn:main\"><row r=\"1\"/></sheet>", "<sheet> <row r=1> </row> </sheet> eof"},
        {"<m:sheet xmlns:m=\"urn:main\"><m:row/></m:sheet>", "<sheet> <row> </row> </sheet> eof"},
        {"<sheet>no namespace<row/></sheet>", "<sheet> [no namespace] <row> </row> </sheet> eof"},
        {"<sheet xmlns=\"urn:main\" xmlns:o=\"urn:other\"><o:row/><row/></sheet>",
         "<sheet> <row?> </row?> <row> </row> </sheet> eof"},
        {"<sheet xmlns=\"urn:main\"><row xmlns=\"urn:other\"><c/></row><row><c/></row></sheet>",
         "<sheet> <row?> <c?> </c?> </row?> <row> <c> </c> </row> </sheet> eof"},
        {"<a xmlns:x=\"urn:main\"><b xmlns:x=\"urn:other\"><x:c/></b><x:c/></a>",
         "<a> <b> <c?> </c?> </b> <c> </c> </a> eof"},
        {"<c xmlns:o=\"urn:other\" xmlns:m=\"urn:main\" o:r=\"B1\" m:s=\"3\" t=\"n\" r=\"A1\"/>",
         "<c r=A1 s=3 t=n> </c> eof"},
        {"<c xmlns:r=\"urn:other\" xmlns=\"urn:other\"/>", "<c?> </c?> eof"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        XmlScanner x(c.doc);
        x.setHome(kHome);
        EXPECT_EQ(walkNames(x), c.names);
    }
    // Without home namespaces every element is the caller's, by its local name.
    XmlScanner all(cases[3].doc);
    EXPECT_EQ(walkNames(all), "<sheet> <row> </row> <row> </row> </sheet> eof");
}

// References in attribute values are resolved; what is not a reference stays as written,
// and the raw value is kept for a writer that copies the tag.
TEST(XmlScanner, AttributeValuesResolveReferences) {
    const std::string doc =
        "<a r=\"x&amp;y&lt;&gt;&quot;&apos;\" s='&#65;&#x42;&#x1F600;' t=\"&bogus; &#0;\r\n&amp\" k=\"plain\"/>";
    XmlScanner x(doc);
    ASSERT_EQ(x.next(), XmlScanner::Token::Start);
    std::string_view v;
    ASSERT_TRUE(x.attribute("r", v));
    EXPECT_EQ(v, "x&y<>\"'");
    ASSERT_TRUE(x.attribute("s", v));
    EXPECT_EQ(v, "AB\xF0\x9F\x98\x80");
    ASSERT_TRUE(x.attribute("t", v));
    EXPECT_EQ(v, "&bogus; &#0;\r\n&amp");
    ASSERT_TRUE(x.attribute("k", v));
    EXPECT_EQ(v, "plain");
    ASSERT_EQ(x.attributes().size(), 4u);
    EXPECT_EQ(x.attributes()[0].raw, "x&amp;y&lt;&gt;&quot;&apos;");
    EXPECT_EQ(x.attributes()[0].value, "x&y<>\"'");
}

// Cut at every offset of a small document (inside a tag, a name, a declaration, an
// attribute value, a reference, character data), the pulled input reads as the buffer
// does, namespaces and resolved attribute values included, and a fault is met at the same byte.
TEST(XmlScanner, EveryCutReadsAsTheWholeBuffer) {
    const std::vector<std::pair<std::string, std::string>> docs = {
        {"<s xmlns=\"urn:main\" xmlns:o=\"urn:other\"><o:c r=\"A&amp;1\"/><c r='B&#x31;' t=\"s\">"
         "x&lt;y&#x42;</c><row xmlns=\"urn:other\"><c/></row></s>",
         "<s> <c? r=A&1> </c?> <c r=B1 t=s> [x<yB] </c> <row?> <c?> </c?> </row?> </s> eof"},
        // a reference cut by the end
        {"<s><c r=\"A1\" s=\"2&amp;\"><v>1&#", "<s> <c r=A1 s=2&> <v> [1&#] error the document ends early at byte 30"},
    };
    for (const auto& [doc, expected] : docs) {
        XmlScanner whole(doc);
        whole.setHome(kHome);
        EXPECT_EQ(walkNames(whole), expected);
        for (size_t cut = 1; cut < doc.size(); ++cut) {
            SCOPED_TRACE(doc.substr(0, cut) + "|" + doc.substr(cut));
            size_t at = 0;
            XmlScanner pulled(cutAt(doc, cut, at), 64);
            pulled.setHome(kHome);
            EXPECT_EQ(walkNames(pulled), expected);
        }
    }
}

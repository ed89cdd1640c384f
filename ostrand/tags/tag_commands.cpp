// Carries out the tag menu commands: tray tags, intelligent tags, placards and tag fonts.
#include "ostrand/tags/tag_commands.h"

#include "ostrand/tags/tag_dialogs.h"

namespace ostrand {

using common::platform::mrOk;

// Made on first use and kept in State, so every command reuses the same models and what they hold.
TagForms& tagForms(State& s) {
    if (!s.tagForms) s.tagForms = std::make_shared<TagForms>(s);
    return *s.tagForms;
}

namespace {

void tagJob(State& s, int tag) {
    TagForms& f = tagForms(s);
    // Tag is set before FormShow, which loads only while Tag is nonzero.
    f.mailType.Tag = tag;
    f.mailType.FormShow();
    {
        // The braces close the Mail Type dialog before the next opens; any result but OK ends the
        // command.
        TmailclassDlog dlg(f.mailType);
        if (s.ui().showModal(dlg) != mrOk) return;
    }
    // Read after OK, from the checked code and Newspaper flag.
    const MailChoice choice = f.mailType.choice();
    if (tag == kPlacards) {
        f.placards.mail = choice;
        f.placards.Tag = tag;
        f.placards.FormShow();
        TplacardsDlog dlg(f.placards);
        s.ui().showModal(dlg);
    } else {
        f.tags.mail = choice;
        f.tags.Tag = tag;
        f.tags.FormShow();
        TtagsDlog dlg(f.tags);
        s.ui().showModal(dlg);
    }
}

}  // namespace

void StandardTags1Click(State& s) { tagJob(s, kTraditionalTags); }
void IntelligentTags1Click(State& s) { tagJob(s, kIntelligentTags); }
void ContainerPlacards1Click(State& s) { tagJob(s, kPlacards); }

void SetTagFonts1Click(State& s) {
    TagFontsModel& m = tagForms(s).fonts;
    m.Tag = 1;
    m.FormShow();
    TTagFontsDlg dlg(m);
    s.ui().showModal(dlg);
}

}  // namespace ostrand

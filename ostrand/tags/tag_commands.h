#pragma once
// The menu commands of the tags subsystem.

#include "ostrand/tags/mail_type_model.h"
#include "ostrand/tags/placards_model.h"
#include "ostrand/tags/tag_fonts_model.h"
#include "ostrand/tags/tags_model.h"

namespace ostrand {

// The tag and placard forms: made once and kept until the program ends, so typed rows
// and the chosen mail type stay between openings.
struct TagForms {
    explicit TagForms(State& s) : mailType(s), tags(s, {}), placards(s, {}), fonts(s) {}
    MailTypeModel mailType;
    TagsModel tags;
    PlacardsModel placards;
    TagFontsModel fonts;
};
TagForms& tagForms(State& s);

// "Create and Print Traditional Tags", "... Intelligent Mail Tags", "... Container
// Placards": the Mail Type dialog, then on Next the tag or placard dialog.
void StandardTags1Click(State& s);
void IntelligentTags1Click(State& s);
void ContainerPlacards1Click(State& s);
// "Set Tag Size and Fonts".
void SetTagFonts1Click(State& s);

}  // namespace ostrand

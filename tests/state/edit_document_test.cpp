// The player's edits without a window: what a typed text becomes, what
// showing a character rewrites by itself, and which edits a save leaves
// unsaved.
#include "state/edit_document.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state_fixture.h"

namespace tessaril {
namespace {

const FieldRule& Rule(std::string_view control) {
    const FieldRule* rule = RuleOf(control);
    if (rule == nullptr) {
        throw std::invalid_argument(std::string(control));
    }
    return *rule;
}

// Every shown field in range, so that showing changes nothing by itself.
StateImage Party() {
    StateImage image = fixture::RandomImage(11);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        CharRecord& record = image.records[slot];
        for (const FieldRule& rule : kFieldRules) {
            if (rule.field) {
                record.Set(*rule.field, 3 + static_cast<std::int32_t>(slot));
            }
            if (rule.copy) {
                record.Set(*rule.copy, 3 + static_cast<std::int32_t>(slot));
            }
        }
        record.Set(Field::ExpHigh, 0);
        record.Set(Field::ExpLow, 1000);
        image.names[slot] = NameFieldFromText("Aria");
    }
    image.moneyLow = 1234;
    image.moneyHigh = 0;
    return image;
}

// What a file save of snapshot leaves in the state: its regions and money.
StateImage Written(const EditDocument::Snapshot& snapshot) {
    return ImageFromRegions(RegionsFromImage(snapshot.edits.image, snapshot.edits.money));
}

void SavedAsWritten(EditDocument& document, const EditDocument::Snapshot& snapshot) {
    document.Saved(snapshot, Written(snapshot));
}

struct Typed {
    const char* control;
    std::string text;
    const char* shown;
    Field field;  // the field that holds the stored number
    std::int32_t stored;
    FieldText::Corrected corrected;
};

TEST(EditDocumentTest, ATypedTextIsClampedStoredAndToldWhenItWasBroughtIntoRange) {
    const std::vector<Typed> cases = {
        {"txtStr", "4", "4", Field::Str, 4, FieldText::Corrected::No},
        {"txtStr", "40", "32", Field::Str, 32, FieldText::Corrected::ToMost},
        {"txtHPL", "-5", "0", Field::HP, 0, FieldText::Corrected::ToLeast},
        {"txtHPL", "-", "-", Field::HP, 0, FieldText::Corrected::No},
        {"txtStr", "12.5", "12.5", Field::Str, 12, FieldText::Corrected::No},
        {"txtStr", "13.5", "13.5", Field::Str, 14, FieldText::Corrected::No},
        {"txtStr", "&H20", "&H20", Field::Str, 32, FieldText::Corrected::No},
        {"txtStr", "&H21", "32", Field::Str, 32, FieldText::Corrected::ToMost},
        {"txtDefL", "&HFFFF", "0", Field::DefL, 0, FieldText::Corrected::ToLeast},
        {"txtEvdRateL", "256", "255", Field::EvdRateL, 255, FieldText::Corrected::ToMost},
        {"txtLevel", "99", "98", Field::Level, 98, FieldText::Corrected::ToMost},
        {"txtHPL", "999.4", "999", Field::HP, 999, FieldText::Corrected::ToMost},
        {"txtStr", "abc", "abc", Field::Str, 0, FieldText::Corrected::No},
        {"txtStr",
         std::string("25\0"
                     "9",
                     4),
         "25", Field::Str, 25, FieldText::Corrected::No},
    };
    for (const Typed& c : cases) {
        EditDocument document;
        document.Reset(Party());
        const FieldText result = document.Type(1, Rule(c.control), c.text);
        EXPECT_EQ(result.text, c.shown) << c.control << " " << c.text;
        EXPECT_EQ(result.corrected, c.corrected) << c.control << " " << c.text;
        EXPECT_EQ(document.image().records[1].Get(c.field), c.stored) << c.control << " " << c.text;
        EXPECT_TRUE(document.edited().HasField(1, c.field));
        EXPECT_EQ(document.image().records[0], Party().records[0]) << "another player's record";
        EXPECT_EQ(document.image().records[2], Party().records[2]) << "another player's record";
    }
}

TEST(EditDocumentTest, RulesThatStoreMoreThanANumber) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtHPR"), "500");
    EXPECT_EQ(document.image().records[0].Get(Field::HPMax), 500);
    EXPECT_EQ(document.image().records[0].Get(Field::HPMaxCopy), 500);
    document.Type(0, Rule("txtHPL"), "20");
    EXPECT_EQ(document.image().records[0].Get(Field::HPMaxCopy), 500);

    document.Type(0, Rule("txtExp"), "123457");
    EXPECT_EQ(document.image().records[0].Get(Field::ExpHigh), 2);
    EXPECT_EQ(document.image().records[0].Get(Field::ExpLow), 23457);
    EXPECT_EQ(document.Type(0, Rule("txtExp"), "100000000").text, "99999999");

    const FieldText name = document.Type(2, Rule("txtName"), "Zed");
    EXPECT_EQ(name.text, "Zed");
    EXPECT_EQ(name.corrected, FieldText::Corrected::No);
    EXPECT_EQ(document.image().names[2], NameFieldFromText("Zed"));

    document.ChooseClass(1, 5);
    EXPECT_EQ(document.image().records[1].Get(Field::Class), 5);
    EXPECT_TRUE(document.edited().HasField(1, Field::Class));
    document.ChooseClass(2, -1);  // no entry: the byte stays
    EXPECT_EQ(document.image().records[2].Get(Field::Class), Party().records[2].Get(Field::Class));
    EXPECT_FALSE(document.edited().HasField(2, Field::Class));
}

TEST(EditDocumentTest, TheMoneyIsANumberInItsRangeAndItsBoxKeepsWhatWasTyped) {
    StateImage image = Party();
    image.moneyLow = -1;  // FF FF FF: 16,777,215
    image.moneyHigh = 0xFF;
    EditDocument document;
    document.Reset(image);
    EXPECT_EQ(document.moneyText(), "9999999");
    EXPECT_EQ(document.money(), 9999999u);
    EXPECT_FALSE(document.unsaved()) << "brought into range by showing, not by the player";

    EXPECT_EQ(document.Type(0, Rule("txtLuc"), "12.5").text, "12.5");
    EXPECT_EQ(document.money(), 12u);
    EXPECT_TRUE(document.edited().HasMoney());
    const FieldText negative = document.Type(0, Rule("txtLuc"), "-3");
    EXPECT_EQ(negative.text, "0");
    EXPECT_EQ(negative.corrected, FieldText::Corrected::ToLeast);
    EXPECT_EQ(document.money(), 0u);
}

// Showing a character brings its values into the editor's ranges (and a
// short name into the form the rule writes); none of that is the player's.
TEST(EditDocumentTest, ShowingACharacterNormalisesItWithoutMarkingAnEdit) {
    StateImage image = Party();
    image.records[1].Set(Field::Level, 120);
    image.records[1].Set(Field::Class, 7);
    image.names[1] = NameField{0x42, 0, 0x6F, 0, 0x62, 0, 0, 0, 0, 0, 0, 0};  // "Bob"
    EditDocument document;
    document.Reset(image);

    std::map<std::string_view, std::string> shown;
    for (const ShownField& field : document.Show(1)) {
        shown[field.rule->control] = field.text;
    }
    EXPECT_EQ(shown.size(), kFieldRules.size() - 1) << "every box but the money's";
    EXPECT_EQ(shown["txtLevel"], "98");
    EXPECT_EQ(shown["txtName"], "Bob");
    EXPECT_EQ(shown["cboClass"], "") << "a byte with no entry selects none";
    EXPECT_EQ(shown["txtStr"], "4");
    EXPECT_EQ(document.image().records[1].Get(Field::Level), 98);
    EXPECT_EQ(document.image().records[1].Get(Field::Class), 7);
    EXPECT_EQ(document.image().names[1], NameFieldFromText("Bob"));
    EXPECT_FALSE(document.unsaved());
    EXPECT_TRUE(document.edited().Empty());
}

// A box that starts empty and is given an empty name does not change, so the
// name's rule does not run: the bytes after the name's first zero stay as
// they are. A name that shows is written back in the rule's own form.
TEST(EditDocumentTest, ShowingAnEmptyNameLeavesItsBytesAlone) {
    StateImage image = Party();
    image.names[0] = NameField{0, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B};
    image.names[1] = NameField{0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0, 0, 0};
    EditDocument document;
    document.Reset(image);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        document.Show(slot);
    }
    EXPECT_EQ(document.image().names[0], image.names[0]);
    EXPECT_EQ(document.image().names[1],
              (NameField{0x41, 0, 0x42, 0, 0x43, 0, 0, 0, 0, 0x20, 0x20, 0x20}));

    // The player's own empty name is written as the rule writes it.
    document.Type(0, Rule("txtName"), "A");
    document.Type(0, Rule("txtName"), "");
    EXPECT_EQ(document.image().names[0], NameFieldFromText(""));
}

// A save takes the edits as they are when it starts; what the player types
// while it runs stays edited for the next one, even in the same field.
TEST(EditDocumentTest, ASaveClearsOnlyTheEditsItWrote) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtLevel"), "77");
    document.Type(1, Rule("txtStr"), "9");
    const EditDocument::Snapshot snapshot = document.TakeSnapshot();
    EXPECT_TRUE(snapshot.edits.edited.HasField(0, Field::Level));
    EXPECT_EQ(snapshot.edits.image.records[0].Get(Field::Level), 77);

    // Meanwhile: a new field, and one the save is writing.
    document.Type(0, Rule("txtHPL"), "500");
    document.Type(1, Rule("txtStr"), "10");
    EXPECT_TRUE(document.unsaved());
    SavedAsWritten(document, snapshot);

    EXPECT_FALSE(document.edited().HasField(0, Field::Level));
    EXPECT_TRUE(document.edited().HasField(0, Field::HP));
    EXPECT_TRUE(document.edited().HasField(1, Field::Str));
    EXPECT_EQ(document.image().records[1].Get(Field::Str), 10);
    EXPECT_TRUE(document.unsaved());

    SavedAsWritten(document, document.TakeSnapshot());
    EXPECT_FALSE(document.unsaved());
}

// Typed back to the value it had: what the state holds, so nothing is
// unsaved; still the player's edit, written by the next save whatever the
// game holds by then.
TEST(EditDocumentTest, AFieldTypedBackToItsValueStaysEditedUntilSaved) {
    EditDocument document;
    document.Reset(Party());
    const std::int32_t level = Party().records[0].Get(Field::Level);
    document.Type(0, Rule("txtLevel"), "77");
    document.Type(0, Rule("txtLevel"), std::to_string(level));
    EXPECT_FALSE(document.unsaved());
    EXPECT_TRUE(document.edited().HasField(0, Field::Level));
    EXPECT_TRUE(document.TakeSnapshot().edits.edited.HasField(0, Field::Level));
}

TEST(EditDocumentTest, TheMoneyBoxShowsWhatWasSavedUnlessTypedInMeanwhile) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtLuc"), "12.5");
    const EditDocument::Snapshot first = document.TakeSnapshot();
    EXPECT_EQ(first.edits.money, 12u);
    SavedAsWritten(document, first);
    EXPECT_EQ(document.moneyText(), "12");
    EXPECT_EQ(document.image().Money(), 12);

    document.Type(0, Rule("txtLuc"), "40");
    const EditDocument::Snapshot second = document.TakeSnapshot();
    document.Type(0, Rule("txtLuc"), "41.5");
    SavedAsWritten(document, second);
    EXPECT_EQ(document.moneyText(), "41.5");
    EXPECT_EQ(document.money(), 42u);
    EXPECT_TRUE(document.edited().HasMoney());
}

// --- Undo and redo ------------------------------------------------------------

// Keystrokes in one box are one step; another box, another player or a
// class chosen is another. Undo goes back through them all, whichever
// player and box they were in, and says what changed back.
TEST(EditDocumentTest, UndoAndRedoStepThroughChangesAcrossThePartyAndSayWhat) {
    EditDocument document;
    document.Reset(Party());
    const StateImage party = Party();
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.Undo().has_value());

    document.Type(1, Rule("txtLevel"), "4");
    document.Type(1, Rule("txtLevel"), "44");  // the same step
    document.Type(0, Rule("txtName"), "Zed");
    document.ChooseClass(2, 1);
    document.Type(2, Rule("txtLuc"), "5000");

    // Which player's field, which box, what it shows now, and which way.
    const auto said = [](const std::optional<ChangedBack>& changed) {
        EXPECT_TRUE(changed.has_value());
        return changed
                   ? std::to_string(changed->slot + 1) + " " + std::string(changed->rule->control) +
                         " " + changed->text + (changed->undone ? " back" : " again")
                   : std::string();
    };
    const auto undone = [&] { return said(document.Undo()); };
    EXPECT_EQ(undone(), "3 txtLuc 1234 back");
    EXPECT_EQ(document.money(), 1234u);
    EXPECT_EQ(document.moneyText(), "1234");
    EXPECT_EQ(undone(), "3 cboClass 5-Amazoness back");
    EXPECT_EQ(document.image().records[2].Get(Field::Class), 5);
    EXPECT_EQ(undone(), "1 txtName Aria back");
    EXPECT_EQ(document.image().names[0], party.names[0]);

    EXPECT_EQ(undone(), "2 txtLevel 4 back");
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.image(), party);
    EXPECT_FALSE(document.unsaved()) << "back at the state as read";

    EXPECT_EQ(said(document.Redo()), "2 txtLevel 44 again");
    EXPECT_EQ(document.image().records[1].Get(Field::Level), 44);
    EXPECT_TRUE(document.unsaved());
    EXPECT_TRUE(document.edited().HasField(1, Field::Level));

    // A new change drops what could be done again.
    document.Type(0, Rule("txtStr"), "9");
    EXPECT_FALSE(document.canRedo());
    EXPECT_EQ(undone(), "1 txtStr 3 back");
    EXPECT_EQ(undone(), "2 txtLevel 4 back");
}

TEST(EditDocumentTest, LeavingABoxEndsItsStep) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtStr"), "1");
    document.EndStep();
    document.Type(0, Rule("txtStr"), "12");
    EXPECT_EQ(document.Undo()->text, "1");
    EXPECT_EQ(document.Undo()->text, "3");
    EXPECT_FALSE(document.canUndo());
}

// A save keeps the history. Undoing past it makes the party unsaved again;
// back where it was saved, nothing is.
TEST(EditDocumentTest, UndoingPastASaveMakesThePartyUnsavedAgain) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtLevel"), "20");
    SavedAsWritten(document, document.TakeSnapshot());
    EXPECT_FALSE(document.unsaved());
    ASSERT_TRUE(document.canUndo());

    document.Undo();
    EXPECT_TRUE(document.unsaved());
    EXPECT_TRUE(document.edited().HasField(0, Field::Level)) << "written by the next save";
    document.Redo();
    EXPECT_FALSE(document.unsaved());

    // Typed after the save: unsaved until undone back to the save.
    document.Type(0, Rule("txtHPL"), "77");
    EXPECT_TRUE(document.unsaved());
    document.Undo();
    EXPECT_FALSE(document.unsaved());
}

// Keystrokes typed while a save runs start a step of their own: undoing
// them comes back to exactly what the save wrote.
TEST(EditDocumentTest, AStepTypedDuringASaveIsItsOwn) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtLevel"), "2");
    const EditDocument::Snapshot snapshot = document.TakeSnapshot();
    document.Type(0, Rule("txtLevel"), "25");
    SavedAsWritten(document, snapshot);
    EXPECT_TRUE(document.unsaved());
    EXPECT_EQ(document.Undo()->text, "2");
    EXPECT_FALSE(document.unsaved());
}

// While a save writes the state, what it holds is not known: an edit undone
// meanwhile is unsaved, and stays so once the save has written the other
// value. After a save whose outcome is not known, the same until a save
// says what the state holds.
TEST(EditDocumentTest, UnsavedFollowsWhatTheStateIsKnownToHold) {
    const StateImage party = Party();
    const std::string read = std::to_string(party.records[0].Get(Field::Level));
    struct Case {
        const char* name;
        std::optional<Failure::Written> failed;  // none: saved
        bool unsavedAfterUndo;
    };
    const Case cases[] = {
        {"saved", std::nullopt, true},
        {"nothing written", Failure::Written::Nothing, false},
        {"outcome not known", Failure::Written::Unknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditDocument document;
        document.Reset(party);
        document.Type(0, Rule("txtLevel"), "77");
        const EditDocument::Snapshot snapshot = document.TakeSnapshot();
        ASSERT_TRUE(document.Undo().has_value());  // during the save
        EXPECT_TRUE(document.unsaved()) << "the save may be writing 77";
        if (c.failed) {
            document.NotSaved(snapshot, *c.failed);
        } else {
            SavedAsWritten(document, snapshot);
        }
        EXPECT_EQ(document.unsaved(), c.unsavedAfterUndo);
        // The next save writes the level the window shows.
        const EditDocument::Snapshot next = document.TakeSnapshot();
        EXPECT_TRUE(next.edits.edited.HasField(0, Field::Level));
        EXPECT_EQ(next.edits.image.records[0].Get(Field::Level), std::stoi(read));
        SavedAsWritten(document, next);
        EXPECT_FALSE(document.unsaved());
    }

    // Typed back to the value read after a save of unknown outcome: the
    // game may hold the value sent, so it stays unsaved.
    EditDocument document;
    document.Reset(party);
    document.Type(0, Rule("txtLevel"), "77");
    document.NotSaved(document.TakeSnapshot(), Failure::Written::Unknown);
    document.Type(0, Rule("txtLevel"), read);
    EXPECT_TRUE(document.unsaved());
}

// The game read back after a save is what it holds, whatever the save wrote.
TEST(EditDocumentTest, WhatTheGameReadsBackIsWhatItHolds) {
    EditDocument document;
    document.Reset(Party());
    document.Type(0, Rule("txtLevel"), "77");
    const EditDocument::Snapshot snapshot = document.TakeSnapshot();
    StateImage readBack = Party();
    readBack.records[0].Set(Field::Level, 76);  // the game changed it at once
    document.Saved(snapshot, readBack);
    EXPECT_FALSE(document.edited().HasField(0, Field::Level));
    document.Type(0, Rule("txtLevel"), "76");
    EXPECT_FALSE(document.unsaved());
    document.Type(0, Rule("txtLevel"), "77");
    EXPECT_TRUE(document.unsaved());
}

// --- What the document tells as it changes ---------------------------------

// Everything that changes the status or a box other than by typing in it is
// told as it happens, and only then: a front end never has to ask.
TEST(EditDocumentTest, TheObserverIsToldEveryChangeAsItHappens) {
    struct Told : EditDocument::Observer {
        std::vector<std::string> said;
        void Replaced() override { said.push_back("replaced"); }
        void FieldChanged(std::size_t slot, const FieldRule& rule,
                          const std::string& text) override {
            said.push_back(std::to_string(slot) + " " + std::string(rule.control) + " " + text);
        }
        void StatusChanged(const DocumentStatus& status) override {
            said.push_back(std::string(status.unsaved ? "unsaved" : "saved") +
                           (status.canUndo ? " undo" : "") + (status.canRedo ? " redo" : ""));
        }
    } told;
    EditDocument document;
    document.SetObserver(&told);
    const auto said = [&told] { return std::exchange(told.said, {}); };
    using Said = std::vector<std::string>;

    document.Reset(Party());
    EXPECT_EQ(said(), Said{"replaced"});
    document.Type(1, Rule("txtStr"), "7");
    EXPECT_EQ(said(), (Said{"unsaved undo"}));
    document.Type(1, Rule("txtStr"), "8");  // the same step, the same status
    EXPECT_EQ(said(), Said{});
    EXPECT_TRUE(document.Undo().has_value());
    EXPECT_EQ(said(), (Said{"1 txtStr 4", "saved redo"}));
    EXPECT_TRUE(document.Redo().has_value());
    EXPECT_EQ(said(), (Said{"1 txtStr 8", "unsaved undo"}));

    // A save: unknown while it runs; the money's box shows what was saved.
    document.Type(0, Rule("txtLuc"), "12.5");
    const EditDocument::Snapshot snapshot = document.TakeSnapshot();
    said();
    SavedAsWritten(document, snapshot);
    EXPECT_EQ(said(), (Said{"0 txtLuc 12", "saved undo"}));

    document.SetObserver(nullptr);
    document.Type(0, Rule("txtStr"), "9");
    EXPECT_EQ(said(), Said{});
}

}  // namespace
}  // namespace tessaril

/*
 * Tests WizardPosition, the state of the publish wizard, and ButtonsOnPage. A position starts on
 * the welcome page, and next() moves along the page sequence of the chosen publishing way. The way
 * is fixed on leaving the type page, and next() can be told to skip the resource path page. back()
 * steps to the previous page, from a way's first page to the type page and then to welcome, where
 * it stays. The finished page moves in neither direction.
 */
#include "core/publish/wizard_flow.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using P = WizardPage;

// Walks the wizard with Next from the welcome page and records every page.
std::vector<P> WalkForward(PublishWay way, bool skipPathPage = false) {
    WizardPosition position;
    std::vector<P> pages{position.page()};
    // The 20-page cap ends the walk if a way never reaches the finished page, so a failure shows
    // the pages walked instead of looping forever.
    while (position.page() != P::tbFinished && pages.size() < 20) {
        // The skip flag is passed only when leaving the copy-resources page, the page whose choice
        // decides whether the path page follows.
        bool skip = skipPathPage && position.page() == P::tbCopyRes;
        pages.push_back(position.next(way, skip));
    }
    return pages;
}

// Every way starts with welcome and type, and ends with copy-resources, path and finished. Only
// InsertIntoPage has a page after the path page, where the menu is placed.
TEST(WizardFlow, EachWayWalksItsPagesAndEndsOnFinished) {
    struct Case {
        PublishWay way;
        std::vector<P> pages;
    } cases[] = {
        {PublishWay::InsertIntoPage,
         {P::tbWelcome, P::tbTypeChoose, P::tbFile, P::tbCopyRes, P::tbResPath, P::tbPlaceMenu,
          P::tbFinished}},
        {PublishWay::CopySourceCode,
         {P::tbWelcome, P::tbTypeChoose, P::tbCopyCodeHeader, P::tbCopyCodeBody, P::tbCopyRes, P::tbResPath,
          P::tbFinished}},
        {PublishWay::IncludeFile,
         {P::tbWelcome, P::tbTypeChoose, P::tbIncludeFile, P::tbIncludeCode, P::tbCopyRes, P::tbResPath,
          P::tbFinished}},
        {PublishWay::ResourcesOnly,
         {P::tbWelcome, P::tbTypeChoose, P::tbCopyRes, P::tbResPath, P::tbFinished}},
    };
    for (const Case& c : cases) EXPECT_EQ(WalkForward(c.way), c.pages) << int(c.way);
}

TEST(WizardFlow, NotCopyingNowSkipsThePathPage) {
    EXPECT_EQ(WalkForward(PublishWay::ResourcesOnly, true),
              (std::vector<P>{P::tbWelcome, P::tbTypeChoose, P::tbCopyRes, P::tbFinished}));
    // Inserting into a page, the page still comes after the skipped path page.
    EXPECT_EQ(WalkForward(PublishWay::InsertIntoPage, true),
              (std::vector<P>{P::tbWelcome, P::tbTypeChoose, P::tbFile, P::tbCopyRes, P::tbPlaceMenu,
                              P::tbFinished}));
    EXPECT_EQ(WalkForward(PublishWay::IncludeFile, true),
              (std::vector<P>{P::tbWelcome, P::tbTypeChoose, P::tbIncludeFile, P::tbIncludeCode, P::tbCopyRes,
                              P::tbFinished}));
}

TEST(WizardFlow, BackFromTheFirstPageOfAnyWayReturnsToTheTypePage) {
    for (PublishWay way : {PublishWay::InsertIntoPage, PublishWay::CopySourceCode, PublishWay::IncludeFile,
                           PublishWay::ResourcesOnly}) {
        WizardPosition position;
        // The first next() leaves welcome for the type page. The second fixes the way and lands on
        // the page PublishSequence lists first for it.
        position.next(way);
        ASSERT_EQ(position.next(way), PublishSequence(way).front());
        EXPECT_EQ(position.back(), P::tbTypeChoose);
        EXPECT_EQ(position.back(), P::tbWelcome);
        EXPECT_EQ(position.back(), P::tbWelcome);  // nowhere further
    }
}

TEST(WizardFlow, TheWayIsFixedWhenLeavingTheTypePageAndChangesOnlyThere) {
    WizardPosition position;
    position.next(PublishWay::ResourcesOnly);
    position.next(PublishWay::IncludeFile);
    // ResourcesOnly was passed only on welcome, where it is not used, so IncludeFile, passed on
    // the type page, sets the way.
    EXPECT_EQ(position.page(), P::tbIncludeFile);
    // The option passed later is ignored: the way was fixed on the type page.
    EXPECT_EQ(position.next(PublishWay::ResourcesOnly), P::tbIncludeCode);
    EXPECT_EQ(position.way(), PublishWay::IncludeFile);
    EXPECT_EQ(position.back(), P::tbIncludeFile);
    EXPECT_EQ(position.back(), P::tbTypeChoose);
    // Back on the type page a new way can be chosen. index() then counts within that way's
    // sequence, which starts at 0 on its first page.
    EXPECT_EQ(position.next(PublishWay::CopySourceCode), P::tbCopyCodeHeader);
    EXPECT_EQ(position.index(), 0);
}

TEST(WizardFlow, FinishedPageStaysWhereItIs) {
    WizardPosition position;
    position.next(PublishWay::ResourcesOnly);
    position.next(PublishWay::ResourcesOnly);
    // Skipping the path page from copy-resources goes straight to finished, and after that neither
    // next() nor back() moves.
    ASSERT_EQ(position.next(PublishWay::ResourcesOnly, true), P::tbFinished);
    EXPECT_EQ(position.next(PublishWay::ResourcesOnly), P::tbFinished);
    EXPECT_EQ(position.back(), P::tbFinished);
}

TEST(WizardFlow, ButtonsFollowThePage) {
    // The loop covers every enum value from 0 through tbFinished. Back is off on welcome and
    // finished, Cancel is off only on finished, and only finished gets the finish caption.
    for (int i = 0; i <= int(P::tbFinished); ++i) {
        P page = P(i);
        WizardButtons b = ButtonsOnPage(page);
        EXPECT_EQ(b.backEnabled, page != P::tbWelcome && page != P::tbFinished) << i;
        EXPECT_EQ(b.cancelEnabled, page != P::tbFinished) << i;
        EXPECT_EQ(b.finishedCaption, page == P::tbFinished) << i;
    }
}

}  // namespace
}  // namespace qv

#pragma once
// The publish wizard's page order without any window: the four ways of
// publishing, the pages each way walks through, where Next and Back lead,
// and which buttons a page allows.
#include <vector>

namespace qv {

enum class WizardPage {
    tbWelcome,
    tbTypeChoose,
    tbFile,
    tbPlaceMenu,
    tbCopyRes,
    tbResPath,
    tbCopyCodeHeader,
    tbCopyCodeBody,
    tbIncludeFile,
    tbIncludeCode,
    tbFinished,
};

// The options of the type page, in their order there.
enum class PublishWay { InsertIntoPage, CopySourceCode, IncludeFile, ResourcesOnly };

// The pages that follow the type page for a way; tbFinished comes after them.
const std::vector<WizardPage>& PublishSequence(PublishWay way);

struct WizardButtons {
    bool backEnabled = true;
    bool cancelEnabled = true;
    bool finishedCaption = false;  // Next reads "Finished" and closes the wizard
};
WizardButtons ButtonsOnPage(WizardPage page);

// Where the wizard is: the current page, the way fixed when the type page was
// left, and the index of the current page in that way's sequence.
class WizardPosition {
public:
    WizardPage page() const { return page_; }
    PublishWay way() const { return way_; }
    int index() const { return index_; }

    // Moves on after the current page's check passed. `chosen` is the option
    // selected on the type page (read only when leaving it); `skipNext`
    // advances one extra step (the path page when copying is not wanted).
    // On tbFinished nothing moves: Next closes the wizard there.
    WizardPage next(PublishWay chosen, bool skipNext = false);
    // Steps back; the welcome and finished pages stay where they are.
    WizardPage back();

private:
    WizardPage pageAtIndex() const;

    WizardPage page_ = WizardPage::tbWelcome;
    PublishWay way_ = PublishWay::InsertIntoPage;
    int index_ = 0;
};

}  // namespace qv

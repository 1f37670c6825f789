/*
 * Works out the publish wizard's moves from three stored values: the page, the chosen way and an
 * index. PublishSequence gives each way's fixed list of pages. pageAtIndex maps the index into
 * that list, with the type page before it and tbFinished past its end. next and back move the
 * index and then derive the page again. The way is read only when the type page is left, so a
 * different option counts only after Back returns there.
 */
#include "core/publish/wizard_flow.h"

#include <cstddef>

namespace qv {

const std::vector<WizardPage>& PublishSequence(PublishWay way) {
    using P = WizardPage;
    // The files are copied before the page is changed, so a page never loads
    // a run-time or pictures that failed to arrive.
    static const std::vector<WizardPage> insert = {P::tbFile, P::tbCopyRes, P::tbResPath, P::tbPlaceMenu};
    static const std::vector<WizardPage> copyCode = {P::tbCopyCodeHeader, P::tbCopyCodeBody, P::tbCopyRes,
                                                     P::tbResPath};
    static const std::vector<WizardPage> include = {P::tbIncludeFile, P::tbIncludeCode, P::tbCopyRes,
                                                    P::tbResPath};
    static const std::vector<WizardPage> resources = {P::tbCopyRes, P::tbResPath};
    switch (way) {
        case PublishWay::InsertIntoPage:
            return insert;
        case PublishWay::CopySourceCode:
            return copyCode;
        case PublishWay::IncludeFile:
            return include;
        case PublishWay::ResourcesOnly:
            break;
    }
    // ResourcesOnly, and any value outside the four named ways, get the resources sequence.
    return resources;
}

WizardButtons ButtonsOnPage(WizardPage page) {
    WizardButtons buttons;
    // Back is off on the welcome page because there is nothing before it, and off on the finished
    // page because back() leaves that page where it is.
    buttons.backEnabled = page != WizardPage::tbWelcome && page != WizardPage::tbFinished;
    buttons.cancelEnabled = page != WizardPage::tbFinished;
    buttons.finishedCaption = page == WizardPage::tbFinished;
    return buttons;
}

WizardPage WizardPosition::pageAtIndex() const {
    const std::vector<WizardPage>& sequence = PublishSequence(way_);
    // Index -1 is reached by Back from the first page of a sequence, and it leads to the type
    // page.
    if (index_ < 0) return WizardPage::tbTypeChoose;
    if (index_ >= int(sequence.size())) return WizardPage::tbFinished;
    return sequence[std::size_t(index_)];
}

WizardPage WizardPosition::next(PublishWay chosen, bool skipNext) {
    switch (page_) {
        case WizardPage::tbWelcome:
            page_ = WizardPage::tbTypeChoose;
            break;
        case WizardPage::tbTypeChoose:
            way_ = chosen;
            // The index restarts at 0 each time the type page is left, so a new way starts at its
            // own first page.
            index_ = 0;
            page_ = pageAtIndex();
            break;
        case WizardPage::tbFinished:
            break;
        default:
            // For InsertIntoPage on tbCopyRes (index 1), skipNext gives index 3, tbPlaceMenu, so
            // tbResPath is passed over. For ResourcesOnly it gives index 2, past the end, so the
            // wizard goes to tbFinished.
            index_ += skipNext ? 2 : 1;
            page_ = pageAtIndex();
            break;
    }
    return page_;
}

WizardPage WizardPosition::back() {
    switch (page_) {
        case WizardPage::tbWelcome:
        case WizardPage::tbFinished:
            break;
        case WizardPage::tbTypeChoose:
            page_ = WizardPage::tbWelcome;
            break;
        default:
            --index_;
            page_ = pageAtIndex();
            break;
    }
    return page_;
}

}  // namespace qv

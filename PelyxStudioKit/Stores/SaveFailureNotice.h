#pragma once

// Whether to tell the user that a document saved without a word (favourites, the playground)
// is not being kept: raised by the first of a run of failed saves, lowered by a save that
// succeeds or by the user. Further failures of the same run do not raise it again, so the user
// is told once while the saves keep failing, and again only after they worked in between.

class SaveFailureNotice {
public:
    // Records the outcome of a save; true when that shows or hides the notice.
    bool record(bool saved);
    // Records a save that could not happen (a file the studio may not replace), as a failed one.
    bool recordFailure() { return record(false); }
    // Hides the notice until a save succeeds and a later one fails; true when it was shown.
    bool dismiss();
    bool isShown() const { return shown; }

private:
    bool isFailing = false;
    bool shown = false;
};

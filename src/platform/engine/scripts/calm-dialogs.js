// Lets a page that the user has muted call alert(), confirm() and prompt() without crossing to the browser.
// Each call does cross, and one that the browser answers at once, in a loop, keeps it busy drawing the page
// for as long as the page is open. A dialog that came back too fast for a person to have answered it asks
// the browser once whether the page is muted; from then on this document's dialogs end where they began.
// This script runs in the page's own world, since that is where the page calls them.
function (question) {
    const QuickestAnswerMs = 50;
    const ask = window.prompt;
    const clock = performance.now.bind(performance);
    let muted = false;
    const calm = (own, silent) => {
        if (typeof own !== "function")
            return own;
        return function (...values) {
            if (muted)
                return silent;
            const started = clock();
            const answer = own.apply(this, values);
            if (clock() - started < QuickestAnswerMs)
                muted = ask.call(window, question) === question;
            return muted ? silent : answer;
        };
    };
    window.alert = calm(window.alert, undefined);
    window.confirm = calm(window.confirm, false);
    window.prompt = calm(window.prompt, null);
}

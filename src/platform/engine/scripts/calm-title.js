// Lets a document's title change at most a few times a second, always ending on the last one set. Each change
// crosses to the browser, and a page that retitles itself thousands of times a millisecond swamps it with them.
// This script runs in the page's own world, since that is where the page sets its title.
function () {
    const IntervalMs = 100;
    const own = Object.getOwnPropertyDescriptor(Document.prototype, "title");
    if (!own || !own.get || !own.set)
        return;
    const later = setTimeout.bind(window);
    const ours = document;
    let waiting = null;
    let timer = 0;
    const settle = () => {
        timer = 0;
        if (waiting === null)
            return;
        const title = waiting;
        waiting = null;
        own.set.call(ours, title);
        timer = later(settle, IntervalMs);
    };
    Object.defineProperty(Document.prototype, "title", {
        configurable: false,
        enumerable: own.enumerable,
        get() {
            return this === ours && waiting !== null ? waiting : own.get.call(this);
        },
        set(value) {
            if (this !== ours)
                return own.set.call(this, value);
            if (timer) {
                waiting = String(value);
                return;
            }
            own.set.call(ours, value);
            timer = later(settle, IntervalMs);
        },
    });
}

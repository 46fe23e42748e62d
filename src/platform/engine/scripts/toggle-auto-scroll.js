// Starts scrolling at reading speed, or stops it.
function () {
    const pixelsPerMs = 0.04;
    const longestStepMs = 100; // a hidden page gets no frames, and must not jump when it is shown again

    if (globalThis.autoScroll && !globalThis.autoScroll.signal.aborted)
        return globalThis.autoScroll.abort();
    const run = globalThis.autoScroll = new AbortController();
    for (const input of ["mousedown", "wheel", "keydown"]) {
        // Alt opens the menu from which the user may be about to stop us.
        addEventListener(input, (event) => event.altKey || event.key === "Alt" || run.abort(),
                         { capture: true, passive: true, signal: run.signal });
    }

    let due = 0;
    let lastTime = performance.now();
    const step = (time) => {
        if (run.signal.aborted)
            return;
        due += Math.min(time - lastTime, longestStepMs) * pixelsPerMs;
        lastTime = time;
        if (due >= 1) {
            scrollBy({ top: Math.floor(due), behavior: "instant" });
            due %= 1;
        }
        const { scrollTop, scrollHeight, clientHeight } = document.scrollingElement ?? document.documentElement;
        if (scrollTop + clientHeight < scrollHeight - 1)
            requestAnimationFrame(step);
        else
            run.abort();
    };
    requestAnimationFrame(step);
}

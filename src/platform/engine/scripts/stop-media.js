// Keeps the elements that match a selector, "video" or "audio", from loading and playing.
function (selector) {
    const stop = (target) => {
        if (!(target instanceof HTMLMediaElement) || !target.matches(selector))
            return;
        target.pause();
        target.srcObject = null;
        target.removeAttribute("src");
        target.querySelectorAll("source").forEach((source) => source.remove());
        target.load();
    };
    // An element's load begins in a task of its own, after the observer has had its turn; waiting for
    // "loadstart" would let the request leave first.
    const stopAllIn = (node) => {
        if (!(node instanceof Element))
            return;
        stop(node.closest(selector) || node);
        node.querySelectorAll(selector).forEach(stop);
    };
    new MutationObserver((changes) => {
        for (const change of changes) {
            if (change.type === "attributes" && change.target.hasAttribute(change.attributeName))
                stopAllIn(change.target);
            change.addedNodes.forEach(stopAllIn);
        }
    }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ["src"] });
    window.addEventListener("loadstart", ({ target }) => stop(target), true);
    window.addEventListener("play", ({ target }) => stop(target), true);
}

// Gives the document's address, and the address and, when asked, the text of each anchor that has one.
// With a key, the anchors are kept for mark-link.js.
function (withTexts, key) {
    const anchors = [...document.links].filter((link) => link instanceof HTMLAnchorElement && link.href);
    if (key)
        globalThis[Symbol.for(key)] = anchors;
    return {
        address: location.href,
        links: anchors.map((anchor) => [anchor.href, withTexts ? anchor.innerText.trim() : ""]),
    };
}

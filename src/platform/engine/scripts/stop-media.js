// Keeps the elements that match a selector, "video" or "audio", from loading and playing.
function (selector) {
    const stop = ({ target }) => {
        if (!(target instanceof HTMLMediaElement) || !target.matches(selector))
            return;
        target.pause();
        target.srcObject = null;
        target.removeAttribute("src");
        target.querySelectorAll("source").forEach((source) => source.remove());
        target.load();
    };
    window.addEventListener("loadstart", stop, true);
    window.addEventListener("play", stop, true);
}

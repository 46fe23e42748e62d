// The origin and its cookies. Some documents may have none, and throw.
function () {
    try {
        return [location.origin, document.cookie];
    } catch {
        return null;
    }
}

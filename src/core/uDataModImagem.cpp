// The picture of a record (AUGC70FT) through the picture window its unit registers.
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <exception>
#include <utility>

namespace {

JanelaFotoFn& JanelaFotoRegistrada()
{
    static JanelaFotoFn f;
    return f;
}

} // namespace

JanelaFotoFn RegistrarJanelaFoto(JanelaFotoFn fn)
{
    return std::exchange(JanelaFotoRegistrada(), std::move(fn));
}

void TdmGlobal::InserirImagem(const QString& campo, const QString& chave, const QString& tipo, int sequencia,
                              db::Query& quFoto, const QString& titulo)
{
    TraceScope t("[TdmGlobal.InserirImagem]");
    if (chave.trimmed().isEmpty())
        return;
    try {
        quFoto.Close();
        if (!quFoto.GetParams().FindParam("ftSequencia"))
            quFoto.SetSQLText("select * from AUGC70FT where FTCODIGO = :ftCodigo and FTID = :ftId and "
                              "FTSEQUENCIA = :ftSequencia");
        quFoto.ParamByName("ftCodigo").SetAsString(chave);
        quFoto.ParamByName("ftId").SetAsString(tipo);
        quFoto.ParamByName("ftSequencia").SetAsInteger(sequencia);
        quFoto.Open();
        if (quFoto.IsEmpty()) {
            quFoto.Append();
            quFoto.FieldByName("FTCODIGO").SetAsString(chave);
            quFoto.FieldByName("FTID").SetAsString(tipo);
            quFoto.FieldByName("FTSEQUENCIA").SetAsInteger(sequencia);
            quFoto.Post();
        }
        if (JanelaFotoRegistrada())
            JanelaFotoRegistrada()(quFoto, campo, ParamEmpresa("PRFOTOGRAVA") == "N", titulo);
        else
            t("Janela de imagem não disponível nesta instalação.");
        SalvarAlteracoes(quFoto);
        // the window posts its own changes: they are kept before the picture query closes
        ConfirmaRetendo();
        quFoto.Close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("InserirImagem", e, chave);
        ::MostraAviso(TratarExcecao(e));
    }
}

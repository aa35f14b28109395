// The register checks of the fiscal bookkeeping file.
#include "partners/uSPED.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <QStringLiteral>

namespace {

// Every message starts with this break, so findings are simply appended to one another and the
// first one needs no special case.
const QString quebra = QStringLiteral("\n");

// Runs a check; an error is reported and becomes the finding that refuses the post.
QString Protegido(const char* rotina, const std::function<QString()>& verifica)
{
    try {
        return verifica();
    } catch (const std::exception& e) {
        // An aborted operation is no finding: it goes on to the caller unreported instead of
        // turning into a message.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco(rotina, e);
        return quebra + "Não foi possível validar o cadastro: " + TratarExcecao(e);
    }
}

// Blanks alone count as empty. A field the dataset lacks makes FieldByName throw instead of
// answering true.
bool Vazio(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed().isEmpty(); }

} // namespace

// The dataset's name picks between two sets of columns for the same rules, and findings
// accumulate, so one pass shows the user all of them.
QString SPEDValidaCadastroParticipante(db::DataSet& ds)
{
    return Protegido("SPEDValidaCadastroParticipante", [&ds]() -> QString {
        const bool cliente = ds.Name.compare("quCliente", Qt::CaseInsensitive) == 0;
        const bool prestador = ds.Name.compare("quPrestador", Qt::CaseInsensitive) == 0;
        // Empty means accepted, so without the partner module, whose validators are needed below,
        // the record passes unchecked.
        if ((!cliente && !prestador) || !ds.Active() || !dmParceiros)
            return {};
        TdmGlobal& dm = dmParceiros->Dm();
        const QString tipo = ds.FieldByName(cliente ? "pessoa_fisicaoujuridica" : "fjur_fis").AsString();
        const QString numero = ds.FieldByName(cliente ? "cgc_cnpj" : "fcnpj_cic").AsString();
        QString r;
        // The comparison is exact: a lower-case "f" or a null type ends in the undefined-type
        // message and its number is not checked.
        if (tipo == "F") {
            if (!dm.VerCpf(numero))
                r += quebra + "O CPF informado é inválido.";
        } else if (tipo == "J") {
            if (!dm.VerCgc(numero))
                r += quebra + "O CNPJ informado é inválido.";
        } else {
            r += quebra + "Tipo de Pessoa não definido.";
        }
        // A customer's registration is checked only for type "J"; a supplier's is checked whatever
        // its type, "F" included.
        if (!cliente || tipo == "J") {
            const QString ie = ds.FieldByName(cliente ? "CLIE" : "FIE").AsString().trimmed();
            // The accepted words are sifted out first, since the validator expects a number for
            // the given state. A blank registration is not one of them and does reach the
            // validator.
            if (!PalavraNoLugarDaInscricao(ie) && !dmParceiros->ValidaInscricaoEstadual(ie, ds.FieldByName(cliente ? "ESTADO" : "FUF").AsString(), false))
                r += quebra + "A Inscrição Estadual informada é inválida.";
        }
        // This call has its own Protegido, so a failed city query adds its message to r instead of
        // discarding the findings already there.
        const QString cidades = SPEDValidaCadastroCidadesIBGE(ds.FieldByName("RCCODIGO").AsString());
        if (!cidades.trimmed().isEmpty())
            r += cidades;
        return r;
    });
}

bool PalavraNoLugarDaInscricao(const QString& inscricao)
{
    // Only the outer blanks go; the spelling without the inner blank is therefore listed
    // separately below.
    const QString palavra = inscricao.trimmed().toUpper();
    return palavra == "ISENTO" || palavra == QString::fromUtf8("NÃO CONTRIBUINTE") ||
           palavra == QString::fromUtf8("NÃOCONTRIBUINTE");
}

QString SPEDValidaCadastroCidadesIBGE(const QString& cidade)
{
    return Protegido("SPEDValidaCadastroCidadesIBGE", [&cidade]() -> QString {
        if (cidade.trimmed().isEmpty())
            return quebra + "Código da Cidade não vinculado ao Cadastro.";
        // This query is shared through dmGlobal: whatever was open on it is lost here, and the
        // values are copied out before it closes.
        db::Query& q = dmGlobal->quExec;
        q.Close();
        q.SetSQLText("select coalesce(rcibgecidade, 0), coalesce(rcibgeestado, 0), coalesce(rcibgepais, 0) "
                     "from AUGC1601 where CODIGO = :CODIGO");
        q.ParamByName("CODIGO").SetAsString(cidade);
        // These zeros stand when no city has the code. The country is then 0, not 1058, so only
        // the country message appears.
        double municipio = 0, estado = 0, pais = 0;
        try {
            q.Open();
            if (!q.IsEmpty()) {
                municipio = q.Fields(0).AsFloat();
                estado = q.Fields(1).AsFloat();
                pais = q.Fields(2).AsFloat();
            }
            q.Close();
        } catch (...) {
            // Closes the shared query on failure too, then lets Protegido build the finding.
            q.Close();
            throw;
        }
        QString r;
        // Municipality and state are demanded only under country 1058: 1058 with municipality 0
        // and state 35 gives this message alone, while another positive country gives none.
        if (municipio <= 0 && pais == 1058)
            r += quebra + "Código do Município do IBGE não informado no Cadastro de Cidades.";
        if (estado <= 0 && pais == 1058)
            r += quebra + "Código do Estado do IBGE não informado no Cadastro de Cidades.";
        if (pais <= 0)
            r += quebra + "Código do País do IBGE não informado no Cadastro de Cidades.";
        return r;
    });
}

QString SPEDValidaCadastroUnidadesMedida(const QString& descricao, const QVariant& codigoEditado)
{
    return Protegido("SPEDValidaCadastroUnidadesMedida", [&]() -> QString {
        // Without this exclusion, an existing unit saved with its description unchanged would
        // count itself as the duplicate.
        const QString fora = db::IsNullValue(codigoEditado) ? QString()
                                                            : " and CODIGO <> " + StrToSQL(codigoEditado.toString());
        if (dmGlobal->ContadorDados("descricao", "UNMED", descricao, fora) <= 0)
            return {};
        return quebra + "Aviso: operação abortada." + quebra + "Unidade de Medida \"" + descricao + "\" já Cadastrada.";
    });
}

QString SPEDValidaCadastroProdutos(db::DataSet& ds)
{
    return Protegido("SPEDValidaCadastroProdutos", [&ds]() -> QString {
        QString r;
        // Either description is enough; the message comes only when both are blank.
        if (Vazio(ds, "descricao") && Vazio(ds, "prdescricaocomercial"))
            r += quebra + "Descrição do Produto é inválida.";
        if (Vazio(ds, "unidade_medida"))
            r += quebra + "Unidade de Medida informada é inválida.";
        if (Vazio(ds, "com_fab_s_fs"))
            r += quebra + "Origem do Produto informada é inválida.";
        if (Vazio(ds, "prorigemfiscal"))
            r += quebra + "Origem Fiscal do Produto informada é inválida.";
        // The heading is added only over findings, because any non-empty answer refuses the post.
        return r.isEmpty() ? r : quebra + "Aviso: operação abortada." + r;
    });
}

QString SPEDValidaCadastroOperacoes(db::DataSet& ds)
{
    return Protegido("SPEDValidaCadastroOperacoes", [&ds]() -> QString {
        QString r;
        const QString cfop = ds.FieldByName("COD_NATUREZA").AsString();
        // The length is taken untrimmed: "5102" fails with 4 characters, an empty code gets both
        // CFOP messages, and five blanks get only the second.
        if (cfop.size() < 5)
            r += quebra + "Código da CFOP deve possuir 5 números.";
        if (cfop.trimmed().isEmpty())
            r += quebra + "Código da CFOP informado é inválido.";
        if (Vazio(ds, "DESC_NATUREZA"))
            r += quebra + "Descrição da Natureza informada é inválida.";
        // The company option decides which code is mandatory: "1" asks for OFCSOSN and ignores
        // COD_TRIB, any other value does the reverse.
        if (parceiros::Empresa("UGCRT") == "1") {
            if (Vazio(ds, "OFCSOSN"))
                r += quebra + "Código de Situação da Operação no Simples Nacional (CSOSN) informada é inválida.";
        } else if (Vazio(ds, "COD_TRIB")) {
            r += quebra + "Código da Situação Tributária informado é inválido.";
        }
        const QString cofins = ds.FieldByName("OFCALCCOFINS").AsString().trimmed();
        // Only "D" and "S" make the CST mandatory; with any other value, blank included, it may
        // stay empty. PIS follows the same rule below.
        if ((cofins == "D" || cofins == "S") && Vazio(ds, "OFCSTCOFINS"))
            r += quebra + "Código da CST Cofins informado é inválido.";
        const QString pis = ds.FieldByName("OFCALCPIS").AsString().trimmed();
        if ((pis == "D" || pis == "S") && Vazio(ds, "OFCSTPIS"))
            r += quebra + "Código da CST Pis informado é inválido.";
        // Unlike the two above, this code is required unconditionally.
        if (Vazio(ds, "OFCSTIPI"))
            r += quebra + "Código da CST IPI informado é inválido.";
        return r.isEmpty() ? r : quebra + "Aviso: operação abortada." + r;
    });
}

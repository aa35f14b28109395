// Atualizacao2012ouMenos: the frame, the actions other than column additions, and the routine that applies
// the merged list. The columns are in the Passo2012<area>.cpp files.
#include "Passo2012.h"
#include "Atualizacao.h"
#include "Consistencia.h"
#include "schema/catalogue/assistencia.h"
#include "schema/catalogue/compras.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/ecommerce.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/financeiro.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "schema/catalogue/fiscal_livros.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/vendas.h"
#include "schema/catalogue/veiculos.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace schema::passo2012 {

namespace {

// Body shared by the two Gatilho rows on ACBM19LC. Firebird lets a trigger assign to NEW only
// before the row is written, so the event in a row's valor has to be a BEFORE one.
constexpr const char* CORPO_MODIFICADO = "NEW.UGMODIFICADO = CURRENT_TIMESTAMP;";

// Made by the production measures' own work; passed over with a trace while it is not there.
void CriarTabelaMedidasProducao2012(Esquema& e)
{
    RegistroPassos::Instancia().ExecutarDatado(e, "CriarTabelaMedidasProducao");
}

// The members not named here keep the defaults of Acao. The designated initializers must stay in
// the order in which Acao declares its members, or the code does not compile.
Acao Tamanho(int depois, const char* tabela, const char* campo, const char* tamanho)
{
    return {.depois = depois, .tipo = Tipo::Tamanho, .tabela = tabela, .campo = campo, .valor = tamanho};
}
Acao TamanhoSeDiferente(int depois, const char* tabela, const char* campo, const char* tamanho)
{
    return {.depois = depois, .tipo = Tipo::TamanhoSeDiferente, .tabela = tabela, .campo = campo, .valor = tamanho};
}
Acao Criador(int depois, const char* nome, void (*criador)(Esquema&))
{
    return {.depois = depois, .tipo = Tipo::Criador, .nome = nome, .criador = criador};
}
// Takes the traced name and the pointer from one token, so the two cannot drift apart. The
// CriarTabelaMedidasProducao row calls Criador directly because its name differs from that of the
// routine it runs.
#define CRIADOR_2012(depois, rotina) Criador(depois, #rotina, &rotina)

// Passwords that other subsystems compare with what a user types: room for their protected form, and an
// older narrower copy widened.
bool EhSenha(const QString& tabela, const QString& campo)
{
    // Table and column pairs, compared without regard to case. Aplicar consults them right after a
    // column's own row, so a pair added here has an effect only if that column is in the step's
    // list.
    static const char* const senhas[][2] = {
        {"EA", "SENHAALTERACAOCR"}, {"EA", "SENHAMORREL"}, {"AFVC0901", "OFSENHA"}, {"ACEC11PX", "PXSENHA"},
        {"AUGC0301", "CLWEBSENHA"}, {"AUGC0501", "FOVENDEDORREGISTRO"}};
    return std::any_of(std::begin(senhas), std::end(senhas), [&](const auto& s) {
        return tabela.compare(s[0], Qt::CaseInsensitive) == 0 && campo.compare(s[1], Qt::CaseInsensitive) == 0;
    });
}
constexpr const char* TAMANHO_SENHA = "200";

// A value copied to the work column must read back as the old one cast to the new type.
int Diferentes(Esquema& e, const QString& tabela, const QString& campo, const QString& trabalho)
{
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    // IS DISTINCT FROM counts a NULL against a value as a difference and two NULLs as equal. With
    // <> a value lost in the copy would compare as unknown and go uncounted.
    q.SetSQLText("SELECT COUNT(*) FROM " + tabela + " WHERE " + trabalho + " IS DISTINCT FROM CAST(" + campo
                 + " AS DOUBLE PRECISION)");
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

// Answers the column's place as the system table stores it, counted from 0, or -1 when there is no
// such column. Unquoted identifiers are stored in upper case, hence the conversion of both names.
int Posicao(Esquema& e, const QString& tabela, const QString& campo)
{
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText("SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C");
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.ParamByName("C").SetAsString(campo.toUpper());
    q.Open();
    const int p = q.Eof() ? -1 : q.Fields(0).AsInteger();
    q.Close();
    return p;
}

// The server changes most numbers to DOUBLE PRECISION in place, but not a 64-bit one (NUMERIC(18,n) of
// dialect 3) nor text. Those move through a work column: added, filled, every value checked, then the old
// column dropped and the work column renamed into its place. Any failure before the drop leaves the old
// column and its values as they were.
void DoublePorColunaDeTrabalho(Esquema& e, const QString& tabela, const QString& campo)
{
    Rastro r(e, "TfmAtualizacao.AlteraTipoCampo");
    // 24 characters plus the 7 of "_DOUBLE" make 31, the longest identifier that Firebird accepted
    // before version 4. MudarParaDouble builds the same name to find a column left by an
    // interrupted run, so the two expressions must change together.
    const QString trabalho = campo.left(24).toUpper() + "_DOUBLE";
    // Drops the work column only while the old one still exists. Once the old column is gone, the
    // work column holds the sole copy of the values and has to stay for MudarParaDouble to rename.
    // Errors in here are swallowed so that the failure that led here is the one reported.
    auto desfazer = [&] {
        try {
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
            e.DescartarCatalogo();
            if (e.ExisteCampo(tabela, campo) == Existencia::Sim && e.ExisteCampo(tabela, trabalho) == Existencia::Sim)
                e.RemoverCampoTabela(tabela, trabalho);
        } catch (...) {
        }
    };
    try {
        // Read before anything is changed: after the drop the old column has no row in the system
        // table to read its place from.
        const int posicao = Posicao(e, tabela, campo);
        if (e.ExisteCampo(tabela, trabalho) == Existencia::Sim)
            e.RemoverCampoTabela(tabela, trabalho);     // left by a run cut short before the drop
        e.Executar("ALTER TABLE " + tabela + " ADD " + trabalho + " DOUBLE PRECISION");
        // Firebird carries out a structure change at commit, so the UPDATE below could not use the
        // new column without this one.
        e.CommitRetaining();
        e.Executar("UPDATE " + tabela + " SET " + trabalho + " = CAST(" + campo + " AS DOUBLE PRECISION)");
        e.CommitRetaining();
        // A single differing value raises here, ahead of the DROP, so the old column is still
        // there when the handler undoes the work.
        if (const int n = Diferentes(e, tabela, campo, trabalho); n != 0)
            throw db::EDatabaseError(QString("%1 valor(es) de %2.%3 não passaram à coluna de trabalho.")
                                         .arg(n).arg(tabela, campo));
        // From the commit of this drop until the rename is committed, the table has the values
        // under the work name alone. A run cut short in between is completed by the branch of
        // MudarParaDouble for a column that is not found.
        e.Executar("ALTER TABLE " + tabela + " DROP " + campo);
        e.CommitRetaining();
        e.Executar("ALTER TABLE " + tabela + " ALTER " + trabalho + " TO " + campo);
        // POSITION counts from 1 while the stored place counts from 0: a column stored at 4 goes
        // back with POSITION 5. Without this step the renamed column would stay at the end of the
        // table, where ADD put it.
        if (posicao >= 0)
            e.Executar("ALTER TABLE " + tabela + " ALTER " + campo + " POSITION " + QString::number(posicao + 1));
        e.CommitRetaining();
        e.DescartarCatalogo();
    } catch (const db::EAbort&) {
        // Caught ahead of std::exception so that an abort passes to the caller with no report and
        // no undoing. A work column left behind is dealt with by the next run: dropped if the old
        // column is there, renamed if not.
        throw;
    } catch (const std::exception& ex) {
        desfazer();
        // The error is reported and not thrown again, so unless one of these calls raises, the
        // step goes on to its next row with this column unchanged in type.
        e.TratarExcecaoBanco("TfmAtualizacao.AlteraTipoCampo", &ex, "Alterar tipo campo " + tabela + "." + campo);
        e.MostraAviso("ERRO ao alterar tipo do campo " + campo + " da " + tabela + "\n *Contate o Suporte Técnico\n\n"
                      + e.TratarExcecao(ex));
    }
}

// Picks the way to DOUBLE PRECISION from the column's present type. A column already of type 27 is
// left alone, which makes a repeated run harmless to it.
void MudarParaDouble(Esquema& e, const QString& tabela, const QString& campo)
{
    const int atual = e.VerificaTipoCampo(tabela, campo);
    if (atual == 27)
        return;
    // a work column finished before its rename (the old column dropped): the values are all in it
    const QString trabalho = campo.left(24).toUpper() + "_DOUBLE";
    // Type 0 is taken as the column not being there. Either its work column is waiting for the
    // rename, or there is nothing to convert and the action ends quietly.
    if (atual == 0) {
        if (e.ExisteCampo(tabela, trabalho) == Existencia::Sim) {
            e.ExecutaSQLComita("ALTER TABLE " + tabela + " ALTER " + trabalho + " TO " + campo);
            e.DescartarCatalogo();
        }
        return;
    }
    // These types go through the work column, for the reason given above
    // DoublePorColunaDeTrabalho; the remaining ones are changed in place.
    if (atual == 16 || atual == 14 || atual == 37)
        DoublePorColunaDeTrabalho(e, tabela, campo);
    else
        e.AlteraTipoCampo(tabela, campo, {}, 27, 8);
}

QString NomeDaColuna(const char* definicao)
{
    // Takes the text up to the first space: "VALOR NUMERIC(15,2)" gives "VALOR". A definition must
    // therefore have a space, not a tab, after the name. The letter case is kept, so callers that
    // build keys convert it themselves.
    const QString d = QString(definicao).trimmed();
    return d.section(' ', 0, 0);
}

} // namespace

int AplicarAcao(Esquema& e, const Acao& a)
{
    switch (a.tipo) {
    case Tipo::TamanhoSeDiferente:
        // True means the length is already the one asked for. Otherwise control falls into the
        // Tamanho case, so that case must stay directly below.
        if (e.VerificaTamanhoCampo(a.tabela, a.campo, a.valor))
            return 0;
        [[fallthrough]];
    case Tipo::Tamanho:
        e.AlterarTamanhoCampo(a.tabela, a.campo, a.valor);
        return 0;
    case Tipo::TipoDouble:
        MudarParaDouble(e, a.tabela, a.campo);
        return 0;
    case Tipo::Gatilho:
        // For this type campo carries the trigger's name and valor its event. An existing trigger
        // of that name is kept as it is, so editing the body or the event here does not reach
        // databases that already have it.
        if (!e.ExisteTrigger(a.campo, a.tabela))
            e.CriarTrigger(a.campo, a.tabela, CORPO_MODIFICADO, a.valor);
        return 0;
    case Tipo::SeTabelaExiste:
        // A missing table makes the answer the block's last column. The AUGC01PA row follows
        // column 66 with ate 86, so columns 67 to 86 are passed over and 87 is the next one
        // created.
        if (e.VerificaExistenciaTabelaCampo(a.tabela, {}))
            return 0;
        e.Log("Atualizacao2012ouMenos", QString("Tabela %1 inexistente: colunas até %2 não criadas.")
                                           .arg(a.tabela).arg(a.ate));
        return a.ate;
    case Tipo::Criador:
        a.criador(e);
        return 0;
    }
    return 0;
}

const std::vector<Acao>& Acoes()
{
    // Lista and TamanhosAnteriores keep pointers to these rows, so the vector must live as long as
    // the program and not change once built. Rows sharing a depois run in the order written here;
    // between different values the number decides. Since depois refers to column numbers,
    // renumbering the columns means revising depois and ate as well.
    static const std::vector<Acao> acoes = {
        TamanhoSeDiferente(0, "AUGC0301", "ENDERECO_COBRANCA", "100"),
        TamanhoSeDiferente(0, "AUGC0301", "CIDADE_ENTREGA", "50"),
        TamanhoSeDiferente(0, "AUGC0301", "CIDADE_COBRANCA", "50"),
        TamanhoSeDiferente(0, "AVEC85IT", "VEITUNIDADE", "4"),
        TamanhoSeDiferente(0, "ACEM14IT", "UNIDADE_MEDIDA", "4"),
        TamanhoSeDiferente(0, "UNMED", "DESCRICAO", "4"),
        TamanhoSeDiferente(0, "ACEC1201", "GRUNIDADEIMPRESSAO", "4"),
        TamanhoSeDiferente(0, "AUGC0301", "NUMERO_IDENTIDADE", "15"),
        TamanhoSeDiferente(0, "ARQCHE01", "OBSERVACAO", "500"),
        TamanhoSeDiferente(0, "AUGC0301", "ENDERECO_ENTREGA", "60"),
        Tamanho(24, "AUGC0501", "FCONTA", "20"),
        CRIADOR_2012(27, CriarTabelaNumeroSerie),
        CRIADOR_2012(34, CriarTabelaMoedaVariavel),
        Tamanho(46, "ACEC1101", "COD_LISTA_PRECO", "20"),
        CRIADOR_2012(52, CriarTabelaOperacaoEstado),
        CRIADOR_2012(66, CriarTabelaDCTF),
        {.depois = 66, .tipo = Tipo::SeTabelaExiste, .tabela = "AUGC01PA", .ate = 86},
        Tamanho(102, "ACXM9201", "CHNUMERO", "8"),
        CRIADOR_2012(130, CriarTabelaOutrosValoresContas),
        Tamanho(227, "EA", "JMD", "10"),
        {.depois = 256, .tipo = Tipo::TipoDouble, .tabela = "ACXC9301", .campo = "VALOR"},
        CRIADOR_2012(256, CriarTabelaLinhaFornecedor),
        CRIADOR_2012(258, CriarTabelaModeloVeiculo),
        CRIADOR_2012(258, CriarTabelaMarcaVeiculo),
        CRIADOR_2012(258, CriarTabelaTipoProduto),
        CRIADOR_2012(258, CriarTabelaAplicacaoProduto),
        CRIADOR_2012(258, CriarTabelaProdutoSimilar),
        CRIADOR_2012(317, CriarTabelaCadastroFormula),
        CRIADOR_2012(317, CriarTabelaCadastroSituacao),
        Tamanho(369, "AUGC0301", "FOCODIGO", "5"),
        CRIADOR_2012(413, CriarTabelaDetalheItemContrato),
        CRIADOR_2012(502, CriarTabelaCompraItemPorFilial),
        CRIADOR_2012(529, CriarTabelaVendedoresDescendentes),
        CRIADOR_2012(529, CriarTabelaIdentificadores),
        Tamanho(569, "AUGC1601", "REGIAO", "4"),
        CRIADOR_2012(595, CriarTabelaEquipamentoCliente),
        CRIADOR_2012(595, CriarTabelaRegrasEstadoOperacao),
        CRIADOR_2012(645, CriarTabelaAtecProjeto),
        CRIADOR_2012(654, CriarTabelaProdutoFaixaPreco),
        CRIADOR_2012(655, CriarTabelaProdutoVendedor),
        CRIADOR_2012(699, CriarSTPSalvaEstoqueLocalCopia),
        CRIADOR_2012(718, CriarTabelaOSServicoItem),
        CRIADOR_2012(720, CriarTabelaCtbHistorico),
        TamanhoSeDiferente(740, "AUGC0501", "FOUSUARIO", "20"),
        CRIADOR_2012(741, CriarTabelaNFE),
        {.depois = 765, .tipo = Tipo::Gatilho, .tabela = "ACBM19LC", .campo = "TR_LCMODIFICASALVO",
         .valor = "BEFORE UPDATE POSITION 0"},
        {.depois = 765, .tipo = Tipo::Gatilho, .tabela = "ACBM19LC", .campo = "TR_LCMODIFICANOVO",
         .valor = "BEFORE INSERT"},
        CRIADOR_2012(772, CriarTabelaSalvaEstoqueLocal),
        CRIADOR_2012(785, CriarTabelaRetencaoImpostos),
        CRIADOR_2012(805, CriarTabelaEAIE),
        CRIADOR_2012(814, CriarTabelaDocumentoComanda),
        CRIADOR_2012(892, CriarTabelaLancamentosRelCtb),
        CRIADOR_2012(912, CriarTabelaTVDiasFixos),
        CRIADOR_2012(1015, CriarTabelaAVEC85ITRA),
        CRIADOR_2012(1023, CriarTabelaAATC01AAAD),
        CRIADOR_2012(1024, CriarTabelaAUGC20EVGR),
        CRIADOR_2012(1068, CriarTabelaACRC50CREN),
        Criador(1109, "CriarTabelaMedidasProducao", &CriarTabelaMedidasProducao2012),
        CRIADOR_2012(1117, CriarTabelaCondicaoTributaria),
        CRIADOR_2012(1135, CriarTabelaCtbLancamentosLalur),
        CRIADOR_2012(1148, CriarTabelaItensModeloVeiculo),
        CRIADOR_2012(1160, CriarTabelaAATC01AOAD),
        CRIADOR_2012(1213, CriarTabelaALFM20IT),
        CRIADOR_2012(1230, CriarTabelaALFM20NF),
        Tamanho(1295, "ALFC2101", "DESCRICAO", "60"),
        CRIADOR_2012(1319, CriarTabelaEmbalagemEcommerce),
        CRIADOR_2012(1323, CriarTabelaFormasPagEcommerce),
        CRIADOR_2012(1323, CriarTabelaALFM20CFNF),
        CRIADOR_2012(1323, CriarTabelaALFM20CFIT),
        CRIADOR_2012(1323, CriarTabelaALFM20CF),
        CRIADOR_2012(1329, CriarTabelaCorreiosWebCommerce),
        Tamanho(1332, "ACEM14NE", "NEPROTOCOLO", "50"),
        CRIADOR_2012(1336, CriarTabelaACEM14RZ),
        CRIADOR_2012(1338, CriarTabelaACEM14RZTM),
        CRIADOR_2012(1341, CriarTabelaFlexAVEC85ITDS),
        CRIADOR_2012(1347, CriarTabelaACEM14RZTMIT),
    };
    return acoes;
}
#undef CRIADOR_2012

const std::vector<Linha>& Lista()
{
    // Built once, on the first call. If a check below raises, the static stays uninitialised and
    // the next call builds and checks again.
    static const std::vector<Linha> lista = [] {
        // Keyed by number, so the order of the areas, and of the columns within an area, has no
        // effect on the result.
        std::map<int, const Coluna*> colunas;
        for (const auto* area : {&ColunasEmpresa(), &ColunasProdutos(), &ColunasDocumentos(), &ColunasVendas(),
                                 &ColunasFinanceiro(), &ColunasParceiros(), &ColunasCompras()})
            for (const Coluna& c : *area)
                if (!colunas.emplace(c.numero, &c).second)
                    throw std::logic_error("column number repeated in the 2012 step: " + std::to_string(c.numero));
        // With repeats already refused, starting at 1 and ending at the count proves there is no
        // gap: numbers 1, 2 and 4 make a count of 3 but end at 4, and raise.
        if (colunas.empty() || colunas.begin()->first != 1 || colunas.rbegin()->first != int(colunas.size()))
            throw std::logic_error("the 2012 step's column numbers have a gap");
        std::multimap<int, const Acao*> acoes;      // equal keys keep the rows' order
        for (const Acao& a : Acoes()) {
            if (a.depois < 0 || a.depois > int(colunas.size()))
                throw std::logic_error("an action of the 2012 step follows no column: " + std::to_string(a.depois));
            acoes.emplace(a.depois, &a);
        }
        std::vector<Linha> l;
        // Appends the actions that follow the given column. Called with 0 first, it places those
        // that come before column 1.
        auto depois = [&](int numero) {
            auto [de, ate] = acoes.equal_range(numero);
            for (auto it = de; it != ate; ++it)
                l.push_back(Linha{nullptr, it->second});
        };
        depois(0);
        for (const auto& [numero, c] : colunas) {
            l.push_back(Linha{c, nullptr});
            depois(numero);
        }
        return l;
    }();
    return lista;
}

// A length change that comes before its column's own row finds nothing to change on a database that lacks
// the column; it is made again right after the row adds it, so that the result does not depend on what the
// database had and a second run changes nothing.
static const std::multimap<QString, const Acao*>& TamanhosAnteriores()
{
    static const std::multimap<QString, const Acao*> m = [] {
        std::map<QString, int> numeros;
        // The keys have the form TABLE.COLUMN. Just the column part is put in upper case, so a
        // table must be spelled with the same case in the column lists and in Acoes.
        for (const Linha& l : Lista())
            if (l.coluna)
                numeros[QString(l.coluna->tabela) + "." + NomeDaColuna(l.coluna->definicao).toUpper()] = l.coluna->numero;
        std::multimap<QString, const Acao*> r;
        for (const Acao& a : Acoes()) {
            const QString chave = QString(a.tabela) + "." + a.campo;
            // The count test must come before at(), which raises for a key that is not there. An
            // action whose depois is the column's number or higher already runs after the column
            // exists, so it is not repeated: the FCONTA row, with depois 24, is kept here only if
            // that column is numbered 25 or more.
            if ((a.tipo == Tipo::Tamanho || a.tipo == Tipo::TamanhoSeDiferente) && numeros.count(chave)
                && a.depois < numeros.at(chave))
                r.emplace(chave, &a);
        }
        return r;
    }();
    return m;
}

void Aplicar(Esquema& e, const std::function<void(std::size_t)>& depoisDaLinha)
{
    const auto& lista = Lista();
    const auto& anteriores = TamanhosAnteriores();
    // Highest column number to pass over; 0 passes over none, as numbers start at 1.
    int pularAte = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Linha& l = lista[i];
        if (l.acao) {
            // The maximum keeps a block in force when a later action answers 0: after 86, a 0
            // leaves 86. The limit applies to columns alone, so an action placed inside a skipped
            // block still runs.
            pularAte = std::max(pularAte, AplicarAcao(e, *l.acao));
        } else if (l.coluna->numero > pularAte) {
            e.CriarCampoTabela(l.coluna->tabela, l.coluna->definicao);
            const QString campo = NomeDaColuna(l.coluna->definicao);
            // Done after CriarCampoTabela whether or not the column was there before, so that an
            // older narrower copy is widened too.
            if (EhSenha(l.coluna->tabela, campo))
                e.AlterarTamanhoCampo(l.coluna->tabela, campo, TAMANHO_SENHA);
            auto [de, ate] = anteriores.equal_range(QString(l.coluna->tabela) + "." + campo.toUpper());
            // Both kinds of length action are repeated through AlterarTamanhoCampo, without the
            // comparison that TamanhoSeDiferente makes first. Several for one column run in the
            // order of their rows in Acoes.
            for (auto it = de; it != ate; ++it)
                e.AlterarTamanhoCampo(it->second->tabela, it->second->campo, it->second->valor);
        }
        // Called for skipped columns as well, so the index follows the merged list and not the
        // columns created. What it raises ends the loop and reaches the caller.
        if (depoisDaLinha)
            depoisDaLinha(i);
    }
}

void Atualizacao2012ouMenos(Esquema& e, bool force)
{
    Rastro r(e, "Atualizacao2012ouMenos");
    // The sentinel is the last column of the list, so a run cut short leaves it missing and the
    // next one starts again from the first row. Each row must therefore tolerate being applied
    // twice, which force also relies on.
    if (e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA, CAMPO_SENTINELA) && !force)
        return;
    e.Andamento(TEXTO_ANDAMENTO);
    Aplicar(e);
    // the consistency step, which runs first, makes these only over tables this step creates: on a new
    // database they are made here
    if (e.VerificaExistenciaTabelaCampo("ACEM14NE", {}) &&
        !e.VerificaExistenciaTabelaIndex("ACEM14NE", "ACEM14NECOMPOSTO1X")) {
        // Reached only when the table exists and the index does not, since CREATE INDEX fails in
        // either of the other cases.
        e.ExecutaSQL("CREATE INDEX ACEM14NECOMPOSTO1X ON ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO)");
        e.CommitRetaining();
    }
    // Outside the condition above, so it runs whatever the state of ACEM14NE, but not when the
    // sentinel ended the step early.
    VerificarTriggerAUGC50NS(e);
}

namespace {
// The step tests its sentinel itself, so that it traces also when it has nothing to do.
const DefinePasso registro2012{"Atualizacao2012ouMenos", &Atualizacao2012ouMenos, {}, [](Esquema&) { return true; }};
} // namespace

} // namespace schema::passo2012
